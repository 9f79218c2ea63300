#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StudentSystem/StudentProfile.h"

namespace salita {

/// Whether the store did what was asked, and a line that says so or says why not.
struct StoreResult {
    bool success = false;
    std::string message;

    explicit operator bool() const { return success; }
};

struct ClaimResult : StoreResult {
    int newCoinTotal = 0;  // what the student has now, paid or not; 0 without a student
};

struct CompletionResult : StoreResult {
    bool rewardGranted = false;
};

/// The signed-in guardian's students on this device, and the progress of the one who is playing.
/// Nothing is cached: each call reads the files again. A change of progress is on the disk when its call succeeds, and
/// is then mirrored to the school; one that cannot be written fails, changes nothing and mirrors nothing.
namespace StudentAccountDatabase {

inline constexpr int MaxStudents = 4;

bool HasLoggedInGuardian();

/// In the order they were added, without those whose file is missing, damaged or another guardian's.
std::vector<StudentProfile> LoadStudents();

/// `index` is a position in `LoadStudents`.
std::optional<StudentProfile> GetStudent(int index);
std::optional<StudentProfile> GetStudentById(std::string_view studentId);

/// On success `newStudent` has its new id and its guardian.
StoreResult TryAddStudent(StudentProfile& newStudent);

/// Replaces a student's details. On success `updatedStudent` has the stored id, guardian and progress.
/// Here and in `DeleteStudent`, `index` is a position in the index file: it counts students that no longer load.
StoreResult TryUpdateStudent(int index, StudentProfile& updatedStudent);
bool DeleteStudent(int index);

/// A student's position in the index file, or -1.
int FindIndexPosition(std::string_view studentId);

/// Stores a student as the school lists them, keeping the device's progress where that is further along.
StoreResult SaveOrUpdateCloudStudent(StudentProfile cloudStudent);

std::string GetActiveStudentId();
void SetActiveStudent(std::string_view studentId);
std::optional<StudentProfile> LoadActiveStudent();

// Without an active student these answer 0 or false.
int GetActiveStudentCoins();
bool HasClaimedLevelReward(int rewardId);
bool IsLevelUnlocked(int levelNumber);
bool HasCompletedLevel(int levelNumber);

/// Pays each reward id once per student.
ClaimResult ClaimLevelReward(int rewardId, int coinAmount);

/// Records the level's chapter and unlocks the next. The first stage of the last chapter records nothing.
StoreResult MarkLevelComplete(int levelNumber);

/// Both of the above in one write, with the level number as the reward id.
CompletionResult CompleteLevelAndReward(int levelNumber, int rewardCoins);

}  // namespace StudentAccountDatabase
}  // namespace salita
