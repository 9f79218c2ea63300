#pragma once

#include <string>
#include <vector>

namespace salita {

struct StudentProgressData {
    int currentLevel = 1;  // the highest chapter completed, 1 before any
    int highestUnlockedLevel = 1;
    int coins = 0;
    std::vector<int> completedLevels;  // chapters, ascending
    std::vector<int> rewardedLevels;   // reward ids, in the order they were paid

    bool operator==(const StudentProgressData&) const = default;
};

/// One student, as the device keeps them.
struct StudentProfile {
    std::string studentId;
    std::string studentName;
    int age = 0;
    std::string gradeLevel;
    std::string avatarType;  // "Girl" or "Boy"
    std::string gender;      // "Female" or "Male"
    std::string guardianName;
    std::string parentUid;
    std::string teacherId;
    std::string teacherName;
    std::string classroomId;
    std::string sectionName;
    std::string classCodeUsed;
    StudentProgressData progress;

    bool operator==(const StudentProfile&) const = default;
};

/// Brings the levels into 1 to 4 and the coins to 0 or more, and cleans the completed chapters. Reward ids stay.
void NormalizeProgress(StudentProgressData& progress);

}  // namespace salita
