/*
 * Checks what the school's store holds after a student's progress is mirrored to it and after the
 * student is deleted from the cloud. Progress changes take effect on the device and are sent in
 * the background, so the tests call `Settle` before they read the store through `Stored`. Failures
 * come from faults injected into the transport, and the log line that a failure causes is
 * announced beforehand with `log.Expect`.
 */
#include "Scripts/StudentSystem/EnrolledStudentFixture.h"
#include "StudentSystem/StudentCloudDeleteHelper.h"
#include "StudentSystem/StudentProgressCloudSync.h"

namespace salita {
namespace {

using namespace StudentAccountDatabase;
using Fault = FaultyTransport::Fault;

constexpr char ProgressPath[] = "students/s1/progress/current";

using ProgressMirror = EnrolledStudentFixture;

TEST_F(ProgressMirror, TheSchoolEndsUpWithTheLatestProgressAndKeepsItsOwnFields) {
    Seed(ProgressPath, {{"teacherNote", "Magaling!"}});
    ClaimLevelReward(1002, 3);
    ClaimLevelReward(1001, 1);
    MarkLevelComplete(2);
    Settle();

    // The time of the write differs from run to run, so only its type is checked before it is
    // erased. The rest is compared whole: 3 + 1 coins make 4, the rewards keep the order of their
    // claims, and the seeded `teacherNote` survives because the write merges into the document.
    Document stored = Stored(ProgressPath);
    EXPECT_TRUE(stored["lastPlayedAt"].AsTimestamp());
    stored.fields.erase("lastPlayedAt");
    const Fields expected{
        {"currentLevel", 2},
        {"highestUnlockedLevel", 3},
        {"coins", 4},
        {"completedLevels", ValueList{2}},
        {"rewardedLevels", ValueList{1002, 1001}},
        {"studentId", "s1"},
        {"parentUid", "g1"},
        {"teacherId", "t1"},
        {"classroomId", "c1"},
        {"teacherNote", "Magaling!"},
    };
    EXPECT_EQ(stored.fields, expected);
}

TEST_F(ProgressMirror, OpeningAStudentOnASecondDeviceLeavesWhatTheTeacherSees) {
    ClaimLevelReward(1002, 3);
    Settle();
    Document before = Stored(ProgressPath);

    TestDevice second;
    second.SetGuardian("g1");
    ASSERT_TRUE(SaveOrUpdateCloudStudent(ana));
    Settle();

    Document after = Stored(ProgressPath);
    // A new version proves that the second opening did write. Without this check, equal fields
    // would also pass if nothing had been sent.
    EXPECT_NE(after.version, before.version);
    for (Document* document : {&before, &after}) document->fields.erase("lastPlayedAt");
    EXPECT_EQ(after.fields, before.fields);
}

TEST_F(ProgressMirror, PlayGoesOnWhileTheSchoolIsAwayAndTheNextOpeningCatchesUp) {
    log.Expect("Syncing the progress to the school failed");
    transport->Inject(Fault::Fail);
    EXPECT_TRUE(ClaimLevelReward(1002, 3));
    Settle();
    EXPECT_FALSE(Stored(ProgressPath).Exists());

    ASSERT_TRUE(SaveOrUpdateCloudStudent(ana));
    Settle();
    EXPECT_EQ(Stored(ProgressPath).Int("coins"), 3);

    log.Expect("SyncStudentProgress exception: ");
    cloud.reset();
    EXPECT_EQ(ClaimLevelReward(1003, 1).newCoinTotal, 4);
}

TEST_F(ProgressMirror, ARecordIsCleanedBeforeItIsSent) {
    // The call corrects the profile passed to it as well as what it sends: current level 42
    // becomes 4, unlocked level 0 becomes 1, and the completed 4, 42, 2 end as 2, 4, sorted and
    // without a repeat.
    ana.progress = {42, 0, 1, {4, 42, 2}};
    StudentProgressCloudSync::SyncStudentProgress(ana);
    Settle();
    EXPECT_EQ(ana.progress, (StudentProgressData{4, 1, 1, {2, 4}}));
    EXPECT_EQ(Stored(ProgressPath).List("completedLevels"), (ValueList{2, 4}));

    log.Expect("SyncStudentProgress skipped: studentId is empty.");
    StudentProfile nobody;
    StudentProgressCloudSync::SyncStudentProgress(nobody);
    EXPECT_FALSE(cloud->HasPending());
}

struct CloudDeletion : EnrolledStudentFixture {
    /// In the order of their deletion.
    const std::vector<std::string> paths{"students/s1/progress/a",         "students/s1/progress/b",
                                         "students/s1/levelQuizResults/q", "students/s1/chapterQuizResults/q",
                                         "students/s1/quizResults/q",      "students/s1"};

    void SeedResults() {
        for (const std::string& path : paths) {
            // Only what is gone is written again, so every case of a repeated test starts from all
            // six documents.
            if (!Stored(path).Exists()) Seed(path, {{"score", 1}});
        }
    }

    int RemainingDocuments() {
        return std::ranges::count_if(paths, [&](const std::string& path) { return Stored(path).Exists(); });
    }

    std::string Delete(const std::optional<StudentProfile>& student) {
        std::vector<std::string> reports;
        // The callback appends to a local by reference, so `Settle` has to run it before this
        // method returns.
        StudentCloudDeleteHelper::DeleteStudentFromCloud(student, [&](bool success, const std::string& message) {
            EXPECT_EQ(success, message == "Student deleted from cloud successfully.");
            reports.push_back(message);
        });
        Settle();
        EXPECT_EQ(reports.size(), 1);
        return reports.at(0);
    }
};

TEST_F(CloudDeletion, NothingOfTheStudentsRecordsStaysAndTheClassShrinks) {
    SeedResults();
    EXPECT_EQ(Delete(std::nullopt), "Student profile is missing.");
    EXPECT_EQ(Delete(StudentProfile{.classroomId = "c1"}), "Student ID is missing.");
    EXPECT_EQ(Delete(StudentProfile{.studentId = "s1"}), "Classroom ID is missing.");
    EXPECT_EQ(RemainingDocuments(), 6);

    EXPECT_EQ(Delete(ana), "Student deleted from cloud successfully.");
    EXPECT_EQ(RemainingDocuments(), 0);
    EXPECT_EQ(Stored("classrooms/c1").Int("studentCount"), 19);
    EXPECT_TRUE(Stored("classrooms/c1")["updatedAt"].AsTimestamp());
    EXPECT_TRUE(LoadActiveStudent());
}

TEST_F(CloudDeletion, AFailedRequestEndsItAndSaysHowFarItGot) {
    // With six documents the requests run as follows: 1 lists `progress`, 2 and 3 delete `a` and
    // `b`, 4 to 9 list and empty the three quiz collections in turn, 10 deletes the student and 11
    // updates the class. A fault on 3 therefore leaves five, since `a` has already gone.
    const struct {
        int request;
        const char* message;
        int remaining;
    } cases[] = {
        {1, "Failed to load subcollection: progress", 6},
        {3, "Failed to delete subcollection document.", 5},
        {8, "Failed to load subcollection: quizResults", 2},
        {10, "Failed to delete cloud student record.", 1},
        {11, "Student deleted from cloud, but classroom count update failed.", 0},
    };
    for (const auto& [request, message, remaining] : cases) {
        SeedResults();
        log.Expect(message);
        transport->Inject(Fault::Fail, request);
        EXPECT_EQ(Delete(ana), message);
        EXPECT_EQ(RemainingDocuments(), remaining) << message;
        // The school counts a student out as it is deleted, whether the game's own count reaches it or not.
        EXPECT_EQ(Stored("classrooms/c1").Int("studentCount"), remaining == 0 ? 19 : 20) << message;
    }
}

}  // namespace
}  // namespace salita
