/*
 * Checks that confirmed coins survive the killing of the game, and that a failed disk write
 * changes neither the files nor what the cloud is sent. The first test forks a child that pays
 * rewards and reports totals through a pipe, kills it, and loads the student again in the parent.
 * The others fail one write step at a time and compare the files and the request count with those
 * from before.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <numeric>
#include <random>
#include <thread>

#include "Scripts/StudentSystem/StoreFixture.h"

namespace salita {
namespace {

using namespace StudentAccountDatabase;
using Step = DataFolder::WriteStep;

/// Pays the rewards 1, 2, 3 and so on, one coin each, and sends each total that the store confirmed down the pipe.
[[noreturn]] void PayRewardsUntilKilled(int pipe) {
    Log::SetSink([](auto&&...) {});
    // Since a reward pays one coin, a total of n means that rewards 1 to n are claimed: with 7
    // coins on disk, the next child starts at reward 8.
    for (int reward = GetActiveStudentCoins() + 1;; ++reward) {
        const ClaimResult claim = ClaimLevelReward(reward, 1);
        // _exit skips the destructors and exit handlers that the child copied from the parent. It
        // also makes WIFSIGNALED false there, so a refused claim fails the test.
        if (!claim || write(pipe, &claim.newCoinTotal, sizeof(int)) != sizeof(int)) _exit(1);
    }
}

// No cloud client here: a process with a second thread cannot be forked safely.
TEST(Durability, AGameKilledWhilePayingRewardsKeepsEveryConfirmedCoin) {
    TestDevice device;
    device.SetGuardian("g1");
    SetActiveStudent(StoreFixture::Add("Ana"));

    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) PayRewardsUntilKilled(ends[1]);
        // The parent must give up its own copy of the writing end, or the reading loop below would
        // wait forever instead of seeing the end of the pipe.
        close(ends[1]);

        int confirmed = 0;
        const auto readConfirmation = [&] { return read(ends[0], &confirmed, sizeof confirmed) == sizeof confirmed; };
        EXPECT_TRUE(readConfirmation());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(game, SIGKILL);
        int status = 0;
        // Once the child is reaped, no more totals can enter the pipe, so the loop drains what is
        // still buffered and leaves the last total in `confirmed`.
        waitpid(game, &status, 0);
        while (readConfirmation()) continue;
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const auto student = LoadActiveStudent();
        ASSERT_TRUE(student) << "round " << round;
        // The kill can land after a claim is stored but before its total is sent. If 12 was the
        // last total read, both 12 and 13 are right, but 11 is a lost coin.
        ASSERT_THAT(student->progress.coins, testing::AnyOf(confirmed, confirmed + 1));
        std::vector<int> rewards(student->progress.coins);
        std::iota(rewards.begin(), rewards.end(), 1);
        ASSERT_EQ(student->progress.rewardedLevels, rewards);
    }
}

struct DurabilityOnAFailingDisk : StoreFixture {
    DurabilityOnAFailingDisk() {
        SetActiveStudent(Add("Ana"));
        log.Expect("Could not write");
    }

    /// Fails each step of writing `file` in turn, and then lets the operation through.
    void ExpectFailureToChangeNothing(const std::string& file, const std::function<StoreResult()>& operation) {
        const auto filesBefore = AllFiles();
        const std::size_t mirrorsBefore = MirrorCount();
        for (const Step step : {Step::Open, Step::Write, Step::Flush, Step::Rename}) {
            SCOPED_TRACE(testing::Message() << file << ", step " << static_cast<int>(step));
            BreakDisk(step, file);
            const StoreResult result = operation();
            EXPECT_FALSE(result);
            EXPECT_EQ(result.message, "Student data could not be saved on this device.");
            EXPECT_EQ(AllFiles(), filesBefore);
            EXPECT_EQ(MirrorCount(), mirrorsBefore);
        }
        // The same call must now succeed, which shows that the failed tries left no trace, such as
        // a reward already marked as claimed.
        MendDisk();
        EXPECT_TRUE(operation());
        EXPECT_NE(AllFiles(), filesBefore);
    }
};

TEST_F(DurabilityOnAFailingDisk, ProgressIsNeitherReportedNorMirrored) {
    ExpectFailureToChangeNothing("student_", [] {
        const ClaimResult claim = ClaimLevelReward(1001, 1);
        EXPECT_EQ(claim.newCoinTotal, claim ? 1 : 0);
        return claim;
    });
    ExpectFailureToChangeNothing("student_", [] { return MarkLevelComplete(1); });
    ExpectFailureToChangeNothing("student_", [] {
        const CompletionResult completion = CompleteLevelAndReward(2, 1);
        EXPECT_EQ(completion.rewardGranted, completion.success);
        return completion;
    });
}

TEST_F(DurabilityOnAFailingDisk, NoStudentIsLeftHalfAddedChangedOrDeleted) {
    StudentProfile ben{.studentName = "Ben"}, cora{.studentName = "Cora"}, bea{.studentName = "Bea"};
    ExpectFailureToChangeNothing("student_", [&] { return TryAddStudent(ben); });
    ExpectFailureToChangeNothing("studentIndex", [&] { return TryAddStudent(cora); });
    ExpectFailureToChangeNothing("student_", [&] { return TryUpdateStudent(1, bea); });
    // This puts the name Ben back after the update to Bea above, so the list at the end reads Ben.
    ExpectFailureToChangeNothing("student_", [&] { return SaveOrUpdateCloudStudent(ben); });
    ExpectFailureToChangeNothing("studentIndex", [] {
        return SaveOrUpdateCloudStudent({.studentId = "s1", .studentName = "Dan", .parentUid = "g1"});
    });

    BreakDisk(Step::Rename, "studentIndex");
    EXPECT_FALSE(DeleteStudent(0));
    EXPECT_THAT(Names(), testing::ElementsAre("Ana", "Ben", "Cora", "Dan"));
    EXPECT_TRUE(LoadActiveStudent());
}

}  // namespace
}  // namespace salita
