/*
 * Tests the two services behind the chapter leaderboards: one saves a pupil's result to the
 * school, the other loads the ranked rows. A save reads the stored entry and then commits a new
 * one, so the tests hold or fail either request to create races and failures. Calls return before
 * the answer is in, and a test has to settle the client before it looks at reports, rows or stored
 * documents. The fixture supplies the enrolled student s1, named Ana, in classroom c1.
 */
#include <cmath>

#include "Classroom/ChapterLeaderboardCloudService.h"
#include "Classroom/ChapterTimeCloudService.h"
#include "Scripts/StudentSystem/EnrolledStudentFixture.h"

namespace salita {
namespace {

using Fault = FaultyTransport::Fault;
using testing::ElementsAre;

// Takes the number of a whole chapter. Results of stages such as 41 and 42 are found under 4.
std::string EntryPath(int chapter, std::string_view studentId = "s1") {
    return fmt::format("classrooms/c1/chapterLeaderboards/chapter_{}/entries/{}", chapter, studentId);
}

struct ChapterResult : EnrolledStudentFixture {
    using Report = std::tuple<bool, std::string, float>;
    std::vector<Report> reports;

    static Report Saved(float best) { return {true, "Chapter result saved to the cloud.", best}; }
    static Report Failed(std::string message) { return {false, message, 0}; }

    // Only starts the save. The callback writes into this fixture and NoOwner does not cancel it,
    // so the save must be settled before the test ends.
    void StartSaving(int chapter, float time, float localBest = 0, CloudOwner owner = NoOwner) {
        ChapterTimeCloudService::SaveChapterResult(chapter, time, localBest, owner,
                                                   [this](auto... report) { reports.emplace_back(report...); });
    }

    // Expects exactly one report for each save, refused ones included. Without any, at(0) throws
    // instead of returning a made-up result.
    Report Save(int chapter, float time, float localBest = 0) {
        reports.clear();
        StartSaving(chapter, time, localBest);
        Settle();
        EXPECT_EQ(reports.size(), 1);
        return reports.at(0);
    }
};

TEST_F(ChapterResult, AFirstRunWritesTheWholeEntry) {
    // Rounded to milliseconds, with ties to the even digit.
    EXPECT_EQ(Save(41, 100.1875f, 100.0625f), Saved(100.062f));

    Document entry = Stored(EntryPath(4));
    // The times of day differ from run to run. They are checked for their type and then removed,
    // so that the rest can be compared whole and an unexpected field would show.
    for (const char* field : {"lastCompletedAt", "updatedAt", "bestCompletedAt"}) {
        EXPECT_TRUE(entry[field].AsTimestamp()) << field;
        entry.fields.erase(field);
    }
    const Fields expected{
        {"studentId", "s1"},          {"studentName", "Ana"},   {"avatarType", "Girl"}, {"classroomId", "c1"},
        {"teacherId", "t1"},          {"sectionName", "Rizal"}, {"chapterNumber", 4},   {"latestTimeSeconds", 100.188},
        {"bestTimeSeconds", 100.062},
    };
    EXPECT_EQ(entry.fields, expected);
}

TEST_F(ChapterResult, TheStoredBestStaysOnlyWhenItIsARealTimeAndNotBeaten) {
    // The run of 150 beats the device's 160, so 150 is what the stored best has to withstand. An
    // equal 150 stays, and so does a whole number like 142. 150.5 is beaten, while zero, negative,
    // text and null values are no real times.
    const std::pair<Value, bool> cases[] = {{140.0, true}, {150.0, true}, {142, true},     {150.5, false},
                                            {0.0, false},  {-1.0, false}, {"fast", false}, {nullptr, false}};
    for (const auto& [storedBest, stays] : cases) {
        SCOPED_TRACE(storedBest.ToText());
        Seed(EntryPath(1), {{"studentId", "s1"}, {"bestTimeSeconds", storedBest}, {"badge", "gold"}});
        const double best = stays ? *storedBest.AsNumber() : 150;
        EXPECT_EQ(Save(1, 150, 160), Saved(best));

        const Document entry = Stored(EntryPath(1));
        EXPECT_EQ(entry.Number("bestTimeSeconds"), best);
        // The seeded entry lacks this field, so it appears only when a new best was written. The
        // badge survives because a save leaves fields it does not know.
        EXPECT_EQ(entry.Has("bestCompletedAt"), !stays);
        EXPECT_EQ(entry.Number("latestTimeSeconds"), 150);
        EXPECT_EQ(entry.Text("badge"), "gold");
    }
}

TEST_F(ChapterResult, ASlowerRunThatReadTheEntryFirstDoesNotOverwriteAFasterOne) {
    transport->Inject(Fault::Hold, 2);  // the commit
    StartSaving(1, 190);
    cloud->WaitUntilIdle(Patience);
    // Makes sure that the slow run has read the empty entry and is stuck at its commit. Otherwise
    // the test could pass without any race.
    ASSERT_TRUE(transport->IsHeld());
    {
        FaultyTransport* unused = nullptr;
        const auto otherTablet = SignInAnotherClient(unused);
        StartSaving(1, 130);
        Settle(*otherTablet);
    }
    transport->Release();
    Settle();
    // The other tablet's save goes through first and reports 130. The held commit rested on an
    // entry that has since changed, so the slow run also ends with 130 as its best, yet its 190 is
    // stored as the latest time.
    EXPECT_THAT(reports, ElementsAre(Saved(130), Saved(130)));
    EXPECT_EQ(Stored(EntryPath(1)).Number("bestTimeSeconds"), 130);
    EXPECT_EQ(Stored(EntryPath(1)).Number("latestTimeSeconds"), 190);
}

TEST_F(ChapterResult, TabletsRacingOnOneEntryLeaveTheLowestTime) {
    std::vector<std::unique_ptr<CloudClient>> tablets;
    std::vector<FaultyTransport*> gates;
    for (const float time : {170, 155, 131, 190, 148, 162}) {
        // Adds an empty slot and passes it on, so that the new client's transport is filled into
        // the vector.
        tablets.push_back(SignInAnotherClient(gates.emplace_back()));

        // Every tablet reads the same empty entry before any of them commits.
        gates.back()->Inject(Fault::Hold, 2);
        StartSaving(1, time);
        tablets.back()->WaitUntilIdle(Patience);
    }
    for (FaultyTransport* gate : gates) gate->Release();
    for (const auto& tablet : tablets) Settle(*tablet);

    EXPECT_THAT(reports, testing::SizeIs(6));
    // A tablet reports the best known when its own commit went through, which may be above 131 but
    // cannot be below it.
    EXPECT_THAT(reports, testing::Each(testing::FieldsAre(true, testing::_, testing::Ge(131))));
    EXPECT_EQ(Stored(EntryPath(1)).Number("bestTimeSeconds"), 131);
}

TEST_F(ChapterResult, ARunIsSavedEvenIfWhoeverAskedIsGone) {
    auto owner = std::make_unique<Referable>();
    StartSaving(1, 150, 0, owner.get());
    // Destroying the owner silences the callback but does not stop the save.
    owner.reset();
    Settle();
    EXPECT_THAT(reports, testing::IsEmpty());
    EXPECT_TRUE(Stored(EntryPath(1)).Exists());
}

TEST_F(ChapterResult, EveryRefusalAndFailureIsReported) {
    for (const int chapter : {0, 5, -1}) EXPECT_EQ(Save(chapter, 50), Failed("Invalid chapter number."));
    // NAN needs a case of its own, since it compares false with every number and would slip past a
    // plain test for zero or less.
    for (const float time : {0.f, -1.f, NAN}) EXPECT_EQ(Save(1, time), Failed("Invalid chapter completion time."));

    log.Expect("Chapter result cloud save failed: ");
    // The first request is the read and the second the commit. Neither failure may leave an entry
    // behind.
    for (const int request : {1, 2}) {
        transport->Inject(Fault::Fail, request);
        EXPECT_EQ(Save(1, 50), Failed("Chapter result failed to save to the cloud."));
    }
    EXPECT_FALSE(Stored(EntryPath(1)).Exists());

    log.Expect("The school database is not accessible");
    cloud.reset();
    EXPECT_EQ(Save(1, 50), Failed("The school database is not accessible."));

    // There is still no client here, yet the messages are about the student, so the student is
    // checked before the database. A blank ID counts as none, and an empty record as no student.
    const std::pair<const char*, const char*> records[] = {
        {R"({"parentUid": "g1", "studentId": "s1"})", "The active student is not linked to a classroom."},
        {R"({"parentUid": "g1", "studentId": " "})", "The active student has no student ID."},
        {"", "No active student was found."},
    };
    for (const auto& [record, message] : records) {
        ASSERT_TRUE(folder.Write(StudentFiles::GetStudentPath("s1"), record));
        EXPECT_EQ(Save(1, 50), Failed(message));
    }
}

struct ChapterBoard : EnrolledStudentFixture {
    /// A line for each row, or the one line of a failure.
    std::vector<std::string> Load(int chapter, int maximumEntries = 100) {
        std::vector<std::string> lines;
        // A successful load without entries adds no line, which keeps an empty board apart from a
        // failure. The g format drops trailing zeros, giving 42 and 9.5.
        const auto describe = [&](bool success, const std::string& message, const auto& entries) {
            if (!success) lines.push_back(message);
            for (const ChapterLeaderboardEntry& entry : entries) {
                lines.push_back(fmt::format("{}. {}{}: chapter {} in {:g}", entry.rank, entry.studentName,
                                            entry.isCurrentStudent ? "*" : "", entry.chapterNumber,
                                            entry.bestTimeSeconds));
            }
        };
        ChapterLeaderboardCloudService::LoadLeaderboard(chapter, maximumEntries, NoOwner, describe);
        // Has to come before the return, because describe writes to the local lines by reference.
        Settle();
        return lines;
    }
};

TEST_F(ChapterBoard, ClassmatesAreRankedByTimeAndOddEntriesTakeNoRank) {
    // Saves Ana's 42 seconds without a callback, as nobody needs the report.
    ChapterTimeCloudService::SaveChapterResult(42, 42, 0, NoOwner, nullptr);
    Seed(EntryPath(4, "ben"), {{"studentName", "Ben"}, {"bestTimeSeconds", 42}, {"chapterNumber", "four"}});
    Seed(EntryPath(4, "blank"), {{"studentName", " "}, {"bestTimeSeconds", 100.5}});
    // The name is not text, so the row is unnamed. "S1" differs from "s1" in case and does not
    // mark the row as the current student's.
    Seed(EntryPath(4, "number"), {{"studentName", 7}, {"studentId", "S1"}, {"bestTimeSeconds", 9.5}});
    Seed(EntryPath(4, "zero"), {{"bestTimeSeconds", 0}});
    Seed(EntryPath(4, "text"), {{"bestTimeSeconds", "1"}});
    Seed(EntryPath(4, "none"), {{"studentName", "Cora"}});

    // All three numbers lead to the same board. Ben and Ana tie at 42 but take ranks 2 and 3, and
    // the entries with zero, text or no time are left out without a gap.
    for (const int chapter : {4, 41, 42}) {
        EXPECT_THAT(Load(chapter), ElementsAre("1. Unnamed Student: chapter 4 in 9.5", "2. Ben: chapter 4 in 42",
                                               "3. Ana*: chapter 4 in 42", "4. Unnamed Student: chapter 4 in 100.5"));
    }
    EXPECT_THAT(Load(3), testing::IsEmpty());
}

TEST_F(ChapterBoard, BetweenOneAndAHundredEntriesAreLoaded) {
    for (int i = 1; i <= 101; ++i) Seed(EntryPath(1, std::to_string(i)), {{"bestTimeSeconds", i}});
    // A limit of 0 is raised to 1, and 250 is lowered to 100, one fewer than the entries seeded.
    EXPECT_THAT(Load(1, 0), ElementsAre("1. Unnamed Student: chapter 1 in 1"));
    EXPECT_EQ(Load(1, 250).size(), 100);
}

TEST_F(ChapterBoard, EveryRefusalAndFailureIsReported) {
    EXPECT_THAT(Load(0), ElementsAre("Invalid chapter number."));

    log.Expect("Failed to load leaderboard: ");
    transport->Inject(Fault::Fail);
    EXPECT_THAT(Load(1), ElementsAre("Failed to load the leaderboard."));

    StudentAccountDatabase::SetActiveStudent("");
    EXPECT_THAT(Load(1), ElementsAre("No active student was found."));
}

}  // namespace
}  // namespace salita
