// The half of StudentAccountDatabase that holds the rules of the active student's progress.

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "Storage/Preferences.h"
#include "StudentSystem/Chapters.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "StudentSystem/StudentFiles.h"
#include "StudentSystem/StudentProgressCloudSync.h"

namespace salita::StudentAccountDatabase {
namespace {

using namespace StudentFiles;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Tells two failures apart: no ID is stored as active, or one is stored but its record could not
// be loaded.
StoreResult NoStudentToChange() {
    return {false, GetActiveStudentId().empty() ? "No active student found." : "Active student data not found."};
}

/// False when this reward was paid before.
bool PayOnce(StudentProgressData& progress, int rewardId, int coinAmount) {
    if (Contains(progress.rewardedLevels, rewardId)) return false;
    progress.rewardedLevels.push_back(rewardId);
    // The payment is held between 0 and the room left below the largest int. With 50 coins, a
    // payment of -10 adds nothing, and a huge one stops at the limit instead of overflowing.
    progress.coins += std::clamp(coinAmount, 0, std::numeric_limits<int>::max() - progress.coins);
    return true;
}

void RecordLevel(StudentProgressData& progress, int levelNumber) {
    // Stage 41 would normalize to chapter 4, so without this return the last chapter would count
    // as completed after its first stage. Stage 42 passes and records chapter 4.
    if (levelNumber == LastChapterFirstStage) return;
    const int chapter = NormalizeChapterNumber(levelNumber);
    if (!Contains(progress.completedLevels, chapter)) progress.completedLevels.push_back(chapter);
    progress.currentLevel = std::max(progress.currentLevel, chapter);
    // Completing chapter 2 unlocks 3, while completing 4 stays at 4 because there is no fifth. The
    // outer maximum keeps a replay of an early chapter from locking later ones again.
    progress.highestUnlockedLevel = std::max(progress.highestUnlockedLevel, std::min(chapter + 1, MaxLevel));
}

// The cloud copy is attempted only after the file is written, so progress that the device failed
// to keep is not sent. True means that the file was saved; it says nothing about the cloud.
bool SaveAndMirror(StudentProfile& student) {
    if (!SaveStudentFile(student)) return false;
    StudentProgressCloudSync::SyncStudentProgress(student);
    return true;
}

}  // namespace

std::string GetActiveStudentId() {
    return Preferences::Current().GetString(PreferenceKey::ActiveStudentId);
}

void SetActiveStudent(std::string_view studentId) {
    Preferences::Current().SetString(PreferenceKey::ActiveStudentId, studentId);
    Preferences::Current().Save();
}

std::optional<StudentProfile> LoadActiveStudent() {
    return GetStudentById(GetActiveStudentId());
}

int GetActiveStudentCoins() {
    const auto student = LoadActiveStudent();
    return student ? student->progress.coins : 0;
}

bool HasClaimedLevelReward(int rewardId) {
    const auto student = LoadActiveStudent();
    return student && Contains(student->progress.rewardedLevels, rewardId);
}

bool IsLevelUnlocked(int levelNumber) {
    const auto student = LoadActiveStudent();
    // Stage numbers are compared as their chapter, so 41 and 42 both ask whether chapter 4 is
    // unlocked.
    return student && student->progress.highestUnlockedLevel >= NormalizeChapterNumber(levelNumber);
}

bool HasCompletedLevel(int levelNumber) {
    const auto student = LoadActiveStudent();
    return student && Contains(student->progress.completedLevels, NormalizeChapterNumber(levelNumber));
}

ClaimResult ClaimLevelReward(int rewardId, int coinAmount) {
    auto student = LoadStudentFileToChange(GetActiveStudentId());
    if (!student) return {NoStudentToChange()};

    const int coinsBefore = student->progress.coins;
    if (!PayOnce(student->progress, rewardId, coinAmount)) {
        return {{false, "Reward already claimed for this level."}, coinsBefore};
    }
    // The earlier balance is reported here, because the raised one did not reach the file.
    if (!SaveAndMirror(*student)) return {{false, WriteFailedMessage}, coinsBefore};
    return {{true, "Reward claimed successfully."}, student->progress.coins};
}

StoreResult MarkLevelComplete(int levelNumber) {
    auto student = LoadStudentFileToChange(GetActiveStudentId());
    if (!student) return NoStudentToChange();

    RecordLevel(student->progress, levelNumber);
    if (!SaveAndMirror(*student)) return {false, WriteFailedMessage};
    if (levelNumber == LastChapterFirstStage) return {true, "Stage 4-1 completed."};
    return {true, fmt::format("Level {} completed. Progress saved.", NormalizeChapterNumber(levelNumber))};
}

// Pays and records in a single save, so a failed write reports neither. The reward is keyed by the
// raw level number, not the chapter: 41 and 42 are each paid once although both belong to chapter
// 4. A replay still records the level and saves, only without coins.
CompletionResult CompleteLevelAndReward(int levelNumber, int rewardCoins) {
    auto student = LoadStudentFileToChange(GetActiveStudentId());
    if (!student) return {NoStudentToChange()};

    const bool rewardGranted = PayOnce(student->progress, levelNumber, rewardCoins);
    RecordLevel(student->progress, levelNumber);
    if (!SaveAndMirror(*student)) return {{false, WriteFailedMessage}};
    if (rewardGranted) {
        return {{true, fmt::format("Level {} complete! +{} coins saved.", levelNumber, rewardCoins)}, true};
    }
    return {{true, fmt::format("Level {} was already completed. Coins were not added again.", levelNumber)}};
}

}  // namespace salita::StudentAccountDatabase
