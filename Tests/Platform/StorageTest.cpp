/*
 * Writes, damages and rereads files and preferences on a test device. The preferences are a file
 * in the same folder, so a test can put broken text there directly and open a new Preferences on
 * it.
 */
#include <gtest/gtest.h>

#include "Support/LogWatch.h"
#include "Support/TestDevice.h"

namespace salita {
namespace {

struct Storage : testing::Test, TestDevice {
    LogWatch log;
};

TEST_F(Storage, AFileIsReplacedWholeAndOnlyItsOwnerCanReadIt) {
    EXPECT_EQ(folder.Read("note"), std::nullopt);
    const std::string longText(10'000, 'x');
    ASSERT_TRUE(folder.Write("note", longText));
    EXPECT_EQ(folder.Read("note"), longText);
    // Shorter than the text before, so any remainder of the old content would show.
    ASSERT_TRUE(folder.Write("note", "short"));
    EXPECT_EQ(folder.Read("note"), "short");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.PathOf("note")).permissions(), perms::owner_read | perms::owner_write);

    EXPECT_TRUE(folder.Delete("note"));
    // Deleting a file that is already gone also succeeds. The empty folder afterwards shows that
    // the writes left no other file behind.
    EXPECT_TRUE(folder.Delete("note"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(Storage, AWriteThatTheSystemRefusesIsReported) {
    log.Expect("Could not write");
    ASSERT_TRUE(folder.MakeFolder("taken"));
    // A folder already has this name, and in the next case the parent folder does not exist; Write
    // does not make it.
    EXPECT_FALSE(folder.Write("taken", "text"));
    EXPECT_FALSE(folder.Write("missing/note", "text"));
    EXPECT_EQ(folder.Read("taken"), std::nullopt);
}

TEST_F(Storage, SavedPreferencesComeBackWithTheirTypes) {
    preferences.SetInt("count", -7);
    preferences.SetFloat("whole", 50);
    preferences.SetFloat("time", 61.337f);
    preferences.SetString("name", "Niño \"Jun\"\n");
    preferences.SetString("broken", "a\xff");
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
    ASSERT_TRUE(preferences.Save());
    preferences.SetInt("unsaved", 1);

    // Reads what was saved, so the value set after Save must be absent. A key of another type
    // gives the default, here 3, and the invalid byte returns as U+FFFD.
    const Preferences reopened;
    EXPECT_EQ(reopened.GetInt("count"), -7);
    EXPECT_EQ(reopened.GetFloat("whole"), 50);
    EXPECT_EQ(reopened.GetFloat("time"), 61.337f);
    EXPECT_EQ(reopened.GetString("name"), "Niño \"Jun\"\n");
    EXPECT_EQ(reopened.GetString("broken"), "a\uFFFD");
    EXPECT_EQ(reopened.GetInt("name", 3), 3);
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));
}

TEST_F(Storage, DamagedPreferencesReadAsMissing) {
    // Nested deeply enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The number is 2^32 + 1, too large for an int; cut to 32 bits it would pass as 1.
    for (const std::string& text : std::vector<std::string>{"", R"({"a": 1)", "[1]", R"({"a": true})",
                                                            R"({"a": 4294967297})", R"({"a": )" + deep + "}"}) {
        ASSERT_TRUE(folder.Write(Preferences::FileName, text));
        EXPECT_FALSE(Preferences().HasKey("a")) << text.substr(0, 30);
    }
    // A value of an unusable kind must not cost its neighbours: b is still read.
    ASSERT_TRUE(folder.Write(Preferences::FileName, R"({"a": [], "b": 2})"));
    EXPECT_EQ(Preferences().GetInt("b"), 2);
}

}  // namespace
}  // namespace salita
