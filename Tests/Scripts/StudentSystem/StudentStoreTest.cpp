/*
 * Checks how students are kept on the device: one folder per guardian, with an index file and one
 * file for each student. The tests go through the database calls and also write or read the files
 * directly, to pin the format and to see how damaged content is handled. Which guardian is logged
 * in decides which folder is used, so `SetGuardian` comes before any call that depends on it.
 * `MirrorCount` tells how often a change was passed on towards the school.
 */
#include <nlohmann/json.hpp>

#include "Scripts/StudentSystem/StoreFixture.h"

namespace salita {
namespace {

using namespace StudentAccountDatabase;
using testing::ElementsAre;
using testing::IsEmpty;

using StudentStore = StoreFixture;

constexpr char NameTaken[] = "A student with that name already exists for this parent.";

// Takes a copy so that a test can pass a temporary; `TryAddStudent` needs a variable, because it
// writes the new id and owner into it.
StoreResult TryAdd(StudentProfile student) {
    return TryAddStudent(student);
}

StoreResult TryRename(int index, std::string name) {
    StudentProfile student{.studentName = std::move(name)};
    return TryUpdateStudent(index, student);
}

TEST_F(StudentStore, AStudentIsWrittenInTheFileFormatAndReadBack) {
    SetGuardian(" g1 ");
    // Both "given" values, the id and the parent, are replaced on adding: the id by 32 hex digits,
    // the parent by the trimmed "g1". The comparison with `GetStudent(0)` shows that the caller's
    // copy is updated too.
    StudentProfile student{"given", "Niña", 10,      "Grade 5", "Girl",  "Female", "Ana Cruz",
                           "given", "t1",   "G. Sy", "c1",      "Rizal", "RIZAL5", {2, 3, 7, {1, 2}, {1002, 1}}};
    ASSERT_TRUE(TryAddStudent(student));
    EXPECT_THAT(student.studentId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(GetStudent(0), student);
    EXPECT_EQ(GetStudent(1), std::nullopt);
    EXPECT_EQ(GetStudent(-1), std::nullopt);

    // Parsing and dumping removes the layout but keeps the order of the keys, which a plain `json`
    // would sort. The order is thus part of what is checked.
    const auto compact = [&](const std::string& name) {
        return nlohmann::ordered_json::parse(folder.Read("guardian_g1/" + name).value()).dump();
    };
    const std::string id = R"({"studentId":")" + student.studentId + '"';
    EXPECT_EQ(compact("studentIndex.json"), R"({"students":[)" + id + "}]}");
    EXPECT_EQ(compact("student_" + student.studentId + ".json"),
              id + R"(,"studentName":"Niña","age":10,"gradeLevel":"Grade 5","avatarType":"Girl","gender":"Female",)"
                   R"("guardianName":"Ana Cruz","parentUid":"g1","teacherId":"t1","teacherName":"G. Sy",)"
                   R"("classroomId":"c1","sectionName":"Rizal","classCodeUsed":"RIZAL5","progress":{"currentLevel":2,)"
                   R"("highestUnlockedLevel":3,"coins":7,"completedLevels":[1,2],"rewardedLevels":[1002,1]}})");
}

TEST_F(StudentStore, ARecordIsRepairedAsItIsRead) {
    // Null reads as an empty name, level 41 as 4, unlocked level 0 as 1 and -5 coins as 0. The
    // completed levels come back in range, sorted and without repeats, while the rewarded ones
    // keep theirs.
    WriteStudentFile("s1", R"({"parentUid": "g1", "studentName": null, "progress": {"currentLevel": 41, "coins": -5,
        "highestUnlockedLevel": 0, "completedLevels": [3, 42, 1, 3, 7, 0], "rewardedLevels": [1002, 1002]}})");
    EXPECT_EQ(GetStudentById("s1"),
              (StudentProfile{.parentUid = "g1", .progress = {4, 1, 0, {1, 3, 4}, {1002, 1002}}}));

    WriteStudentFile("s1", R"({"parentUid": "g1", "progress": null, "fromALaterVersion": {}})");
    EXPECT_EQ(GetStudentById("s1"), StudentProfile{.parentUid = "g1"});
}

TEST_F(StudentStore, DamagedFilesReadAsNoStudentAndAnEmptyIndex) {
    // Nested deeply enough to exhaust the stack of a parser or destructor that calls itself once
    // per level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string id = Add("Ana");
    const std::string whole = folder.Read(StudentFiles::GetStudentPath(id)).value();

    std::vector<std::string> damaged{"", " \n", "null", "[]", "\xff\xfe", deep, whole.substr(0, whole.size() / 2)};
    // Unlike a number out of range, a value of the wrong type makes the whole record unreadable.
    // 2147483648 belongs here because it is one more than a 32-bit `int` holds.
    for (const std::string& field :
         std::vector<std::string>{R"("age": "ten")", R"("age": 1.5)", R"("studentName": 5)", R"("progress": 3)",
                                  R"("progress": {"coins": 2147483648})", R"("progress": {"completedLevels": ["1"]})",
                                  R"("progress": {"rewardedLevels": )" + deep + "}"}) {
        damaged.push_back(R"({"parentUid": "g1", )" + field + "}");
    }
    for (const std::string& text : damaged) {
        WriteStudentFile(id, text);
        EXPECT_THAT(LoadStudents(), IsEmpty()) << text.substr(0, 70);
    }

    WriteStudentFile(id, whole);
    damaged.insert(damaged.end(), {R"({"students": 3})", R"({"students": [{"studentId": 3}]})"});
    for (const std::string& text : damaged) {
        ASSERT_TRUE(folder.Write(StudentFiles::GetIndexPath(), text));
        EXPECT_THAT(StudentFiles::LoadIndex().students, IsEmpty()) << text.substr(0, 70);
    }
    // Adding works on top of the unreadable index and starts a new list, so Ana is no longer in it
    // although her file is whole.
    Add("Ben");
    EXPECT_THAT(Names(), ElementsAre("Ben"));
}

TEST_F(StudentStore, AGuardianSeesOnlyTheirOwnStudents) {
    const std::string id = Add("Ana");
    const std::string anasFile = folder.Read(StudentFiles::GetStudentPath(id)).value();

    SetGuardian("g2");
    // Even inside the folder of g2 the file stays hidden, because the `parentUid` written in it is
    // still g1.
    WriteStudentFile(id, anasFile);
    EXPECT_EQ(GetStudentById(id), std::nullopt);
    Add("Ben");
    EXPECT_THAT(Names(), ElementsAre("Ben"));

    SetGuardian(" ");
    EXPECT_FALSE(HasLoggedInGuardian());
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_EQ(TryAdd({}).message, "No logged-in parent found.");
    EXPECT_EQ(TryRename(0, "Bea").message, "No logged-in parent found.");
    EXPECT_FALSE(DeleteStudent(0));

    SetGuardian("g1");
    EXPECT_THAT(Names(), ElementsAre("Ana"));
}

TEST_F(StudentStore, NoIdLeadsOutOfTheGuardiansFolder) {
    Add("Ana");
    // Makes the escape a path that could really resolve:
    // `guardian_g1/student_x/../../outside.json` leads to `outside.json` only if `student_x`
    // exists. Without the folder the test could pass for the wrong reason.
    ASSERT_TRUE(folder.MakeFolder("guardian_g1/student_x"));
    ASSERT_TRUE(folder.Write("outside.json", R"({"parentUid": "g1"})"));
    const auto before = AllFiles();

    const std::string escape = "x/../../outside";
    // The length 3 keeps the zero character inside the string, which would otherwise end after
    // "a".
    for (const std::string& id : std::vector<std::string>{escape, "a/b", "a\\b", "..", "a\nb", {"a\0b", 3}, ""}) {
        SetGuardian("g1");
        EXPECT_EQ(GetStudentById(id), std::nullopt) << id;
        EXPECT_FALSE(SaveOrUpdateCloudStudent({.studentId = id, .parentUid = "g1"})) << id;
        SetGuardian(id);
        EXPECT_FALSE(TryAdd({.studentName = "Ben"})) << id;
        EXPECT_FALSE(SaveOrUpdateCloudStudent({.studentId = "s1", .parentUid = id})) << id;
    }
    EXPECT_EQ(AllFiles(), before);
    EXPECT_EQ(MirrorCount(), 0);

    SetGuardian("g1");
    // An id can also come from the index file. Such an entry loads nothing and can be deleted, but
    // the file it points to must stay.
    ASSERT_TRUE(StudentFiles::SaveIndex({{{escape}}}));
    EXPECT_THAT(LoadStudents(), IsEmpty());
    EXPECT_TRUE(DeleteStudent(0));
    EXPECT_TRUE(folder.HasFile("outside.json"));
}

TEST_F(StudentStore, TheLimitCountsOnlyStudentsThatLoad) {
    const std::string first = Add("Ana");
    for (const char* name : {"Ben", "Cora", "Dan"}) Add(name);
    EXPECT_EQ(TryAdd({.studentName = "Eva"}).message, "You can only create up to 4 student accounts per parent.");

    StudentFiles::DeleteStudentFile(first);
    Add("Eva");
    EXPECT_THAT(Names(), ElementsAre("Ben", "Cora", "Dan", "Eva"));

    // The lost student still holds a position in the index.
    EXPECT_EQ(TryRename(0, "Bea").message, "Student account not found for this parent.");
    EXPECT_EQ(TryRename(5, "Bea").message, "Student account not found.");
    // Updates count positions in the index, while `GetStudent` counts the students that load. With
    // Ana's file gone, Ben is 1 for the first and 0 for the second, and the five entries make 5
    // the first position out of range.
    EXPECT_TRUE(TryRename(1, "Bea"));
    EXPECT_EQ(GetStudent(0)->studentName, "Bea");
}

TEST_F(StudentStore, ARenameKeepsTheProgressAndNamesStayDistinct) {
    const std::string id = Add("Niño");
    Add("Ben");
    SetActiveStudent(id);
    ClaimLevelReward(1001, 3);

    EXPECT_EQ(TryAdd({.studentName = " NIÑO "}).message, NameTaken);
    EXPECT_EQ(TryRename(0, "ben").message, NameTaken);

    // Only the details are taken from the caller. Id, parent and progress are put back from the
    // stored record, so the 99 coins give way to the 3 earned. A student's own name in another
    // case is no duplicate.
    StudentProfile edited{.studentId = "other", .studentName = "NIÑO", .parentUid = "g2", .progress = {.coins = 99}};
    EXPECT_EQ(TryUpdateStudent(0, edited).message, "Student account updated successfully.");
    EXPECT_EQ(GetStudentById(id), edited);
    EXPECT_EQ(GetActiveStudentCoins(), 3);
    EXPECT_THAT(Names(), ElementsAre("NIÑO", "Ben"));
}

TEST_F(StudentStore, DeletingTheActiveStudentLeavesNoneActive) {
    Add("Ana");
    const std::string ben = Add("Ben");
    SetActiveStudent(ben);

    EXPECT_FALSE(DeleteStudent(2));
    // Ben moves up to position 0, which is why the same call deletes him next. The active student
    // is remembered by id, so the move does not affect it.
    EXPECT_TRUE(DeleteStudent(0));
    EXPECT_EQ(Preferences().GetString(PreferenceKey::ActiveStudentId), ben);
    EXPECT_TRUE(DeleteStudent(0));
    EXPECT_FALSE(Preferences().HasKey(PreferenceKey::ActiveStudentId));
    EXPECT_FALSE(StudentFiles::HasStudentFile(ben));
    EXPECT_THAT(StudentFiles::LoadIndex().students, IsEmpty());
}

TEST_F(StudentStore, OpeningAListedStudentTakesItsDetailsAndKeepsProgressThatIsFurtherAlong) {
    Add("Ana");
    // Each is ahead of an empty record in a different way: coins, levels, or rewards alone. Any
    // one of them has to be enough to keep the progress on the device.
    const StudentProgressData kept[] = {{.coins = 5}, {2, 3, 0, {2}}, {.rewardedLevels = {2101}}};
    const auto merge = [](const StudentProgressData& local, const StudentProgressData& listed) {
        StudentProfile onDevice{.studentId = "s1", .studentName = "Old", .parentUid = "g1", .progress = local};
        EXPECT_TRUE(StudentFiles::SaveStudentFile(onDevice));
        EXPECT_TRUE(
            SaveOrUpdateCloudStudent({.studentId = "s1", .studentName = "New", .parentUid = "g1", .progress = listed}));
        EXPECT_THAT(Names(), ElementsAre("Ana", "New"));
        return GetStudentById("s1").value().progress;
    };
    for (const StudentProgressData& local : kept) EXPECT_EQ(merge(local, {}), local);
    EXPECT_EQ(merge({.coins = 5}, {.coins = 6}).coins, 6);
    // Three openings kept the device's progress and the fourth took the listed 6 coins; all four
    // were passed on.
    EXPECT_EQ(log.Count("protected from being wiped"), 3);
    EXPECT_EQ(MirrorCount(), 4);
}

}  // namespace
}  // namespace salita
