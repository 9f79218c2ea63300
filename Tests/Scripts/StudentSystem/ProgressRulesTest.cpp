/*
 * Tests the rules for coins, rewards and chapters on one newly added student. Calls to the store
 * are checked three ways: by the result they return, by the progress read back from the device,
 * and by the number of requests sent to the school. A level number is first turned into its
 * chapter, 1 to 4, while rewards are kept under the number as given.
 */
#include <climits>

#include "Scripts/StudentSystem/StoreFixture.h"

namespace salita {
namespace {

using namespace StudentAccountDatabase;

struct ProgressRules : StoreFixture {
    ProgressRules() { SetActiveStudent(Add("Ana")); }
};

TEST_F(ProgressRules, ARewardIsPaidOnce) {
    const ClaimResult first = ClaimLevelReward(4, 2);
    EXPECT_TRUE(first);
    EXPECT_EQ(first.message, "Reward claimed successfully.");
    EXPECT_EQ(first.newCoinTotal, 2);

    const ClaimResult second = ClaimLevelReward(4, 2);
    EXPECT_FALSE(second);
    EXPECT_EQ(second.message, "Reward already claimed for this level.");
    EXPECT_EQ(second.newCoinTotal, 2);

    EXPECT_TRUE(HasClaimedLevelReward(4));
    // 41 starts with the digit of the claimed 4, yet it is a reward of its own.
    EXPECT_FALSE(HasClaimedLevelReward(41));
    // The refused second claim sends nothing to the school.
    EXPECT_EQ(MirrorCount(), 1);
}

TEST_F(ProgressRules, CoinsNeitherFallNorWrap) {
    ClaimLevelReward(3, 5);
    // A negative reward leaves the 5 coins alone but still counts as claimed, as the 2 in the list
    // below shows.
    EXPECT_EQ(ClaimLevelReward(2, -3).newCoinTotal, 5);
    // Adding INT_MAX to 5 would overflow, so the total stops at INT_MAX. A later reward is still
    // granted and recorded there, without changing the total.
    EXPECT_EQ(ClaimLevelReward(1, INT_MAX).newCoinTotal, INT_MAX);
    EXPECT_TRUE(CompleteLevelAndReward(4, 1).rewardGranted);
    EXPECT_EQ(GetActiveStudentCoins(), INT_MAX);
    EXPECT_THAT(ActiveProgress().rewardedLevels, testing::ElementsAre(3, 2, 1, 4));
}

TEST_F(ProgressRules, CompletingLevelsRecordsTheirChaptersAndUnlocksTheNext) {
    // The progress lists the furthest chapter completed, the furthest one open, the coins and the
    // completed chapters. Levels 3 and then 1 give {3, 4, 0, {1, 3}}: the earlier chapter joins
    // the sorted list without lowering the other numbers. Level 41 alone completes no chapter, 42
    // completes chapter 4, and 0 and 5 are taken as chapters 1 and 4.
    const struct {
        std::vector<int> levels;
        StudentProgressData progress;
        const char* lastMessage;
    } cases[] = {
        {{1}, {1, 2, 0, {1}}, "Level 1 completed. Progress saved."},
        {{0}, {1, 2, 0, {1}}, "Level 1 completed. Progress saved."},
        {{2, 2}, {2, 3, 0, {2}}, "Level 2 completed. Progress saved."},
        {{3, 1}, {3, 4, 0, {1, 3}}, "Level 1 completed. Progress saved."},
        {{41}, {}, "Stage 4-1 completed."},
        {{42}, {4, 4, 0, {4}}, "Level 4 completed. Progress saved."},
        {{5}, {4, 4, 0, {4}}, "Level 4 completed. Progress saved."},
    };
    for (const auto& [levels, progress, lastMessage] : cases) {
        SCOPED_TRACE(testing::PrintToString(levels));
        // Removing the student of the fixture or of the previous case lets the new one start
        // without progress.
        DeleteStudent(0);
        SetActiveStudent(Add("Ana"));
        const std::size_t mirrorsBefore = MirrorCount();

        StoreResult last;
        for (const int level : levels) last = MarkLevelComplete(level);
        EXPECT_TRUE(last);
        EXPECT_EQ(last.message, lastMessage);
        EXPECT_EQ(ActiveProgress(), progress);
        // The count grows by one for each call, even for a repeated level or for 41, which records
        // no chapter.
        EXPECT_EQ(MirrorCount() - mirrorsBefore, levels.size());
    }
}

TEST_F(ProgressRules, AnyLevelNumberIsAskedAboutAsItsChapter) {
    EXPECT_TRUE(IsLevelUnlocked(0));
    EXPECT_FALSE(IsLevelUnlocked(2));
    MarkLevelComplete(3);
    EXPECT_TRUE(IsLevelUnlocked(5));
    EXPECT_FALSE(HasCompletedLevel(41));
    MarkLevelComplete(4);
    // 20 also falls in chapter 4, which is now complete. Chapter 2 was skipped and stays
    // incomplete, whatever came after it.
    EXPECT_TRUE(HasCompletedLevel(20));
    EXPECT_FALSE(HasCompletedLevel(2));
}

TEST_F(ProgressRules, ALevelAndItsRewardGoInOneWrite) {
    const CompletionResult first = CompleteLevelAndReward(2, 5);
    EXPECT_TRUE(first && first.rewardGranted);
    EXPECT_EQ(first.message, "Level 2 complete! +5 coins saved.");
    // The level and its coins reach the school in a single request, so one cannot arrive without
    // the other.
    EXPECT_EQ(MirrorCount(), 1);

    const CompletionResult second = CompleteLevelAndReward(2, 5);
    EXPECT_TRUE(second && !second.rewardGranted);
    EXPECT_EQ(second.message, "Level 2 was already completed. Coins were not added again.");

    EXPECT_EQ(CompleteLevelAndReward(41, 1).message, "Level 41 complete! +1 coins saved.");
    // Level 41 pays its coin, 5 + 1 = 6, and is remembered as rewarded, but adds no completed
    // chapter.
    EXPECT_EQ(ActiveProgress(), (StudentProgressData{2, 3, 6, {2}, {2, 41}}));
}

TEST_F(ProgressRules, NothingChangesWithoutARecordOfTheActiveStudent) {
    WriteStudentFile("stranger", R"({"studentId": "stranger", "parentUid": "g2", "progress": {"coins": 9}})");
    // A copy of Ana's file under another name: playing on with it must not overwrite hers.
    WriteStudentFile("copy", folder.Read(StudentFiles::GetStudentPath(GetActiveStudentId())).value());

    // In turn: no id, an id without a file, a file of another guardian, and a file whose content
    // names a different student than its path does.
    for (const std::string id : {"", "missing", "stranger", "copy"}) {
        SetActiveStudent(id);
        const auto before = AllFiles();
        const std::vector<StoreResult> results{ClaimLevelReward(1, 1), MarkLevelComplete(1),
                                               CompleteLevelAndReward(1, 1)};
        for (const StoreResult& result : results) {
            EXPECT_FALSE(result) << id;
            EXPECT_EQ(result.message, id.empty() ? "No active student found." : "Active student data not found.");
        }
        EXPECT_EQ(GetActiveStudentCoins(), 0);
        // The copy can still be read, so its first level is open, but the three changes above are
        // refused for it as well.
        EXPECT_EQ(IsLevelUnlocked(1), id == "copy");
        EXPECT_EQ(AllFiles(), before);
    }
    EXPECT_EQ(MirrorCount(), 0);
}

}  // namespace
}  // namespace salita
