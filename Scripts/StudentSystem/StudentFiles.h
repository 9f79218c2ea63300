#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StudentSystem/StudentProfile.h"

namespace salita {

struct StudentIndexEntry {
    std::string studentId;
};

/// A guardian's students, in the order they were added.
struct StudentIndexList {
    std::vector<StudentIndexEntry> students;
};

/// The files behind StudentAccountDatabase: a folder per guardian, with an index and one file per student.
/// Paths lie in the DataFolder. One is empty when an id in it is missing or unsafe in a file name, and then nothing is
/// read, written or deleted.
namespace StudentFiles {

inline constexpr std::string_view IndexFileName = "studentIndex.json";
inline constexpr char WriteFailedMessage[] = "Student data could not be saved on this device.";

std::string GetCurrentGuardianUid();

/// Makes the folder if it is missing, as do the two paths in it.
std::string GetGuardianRootFolder();
std::string GetIndexPath();
std::string GetStudentPath(std::string_view studentId);

/// Empty when the file is missing or damaged.
StudentIndexList LoadIndex();
[[nodiscard]] bool SaveIndex(const StudentIndexList& index);

/// The repaired record; nothing when the file is missing, damaged or another guardian's.
std::optional<StudentProfile> LoadStudentFile(std::string_view studentId);

/// The same for a record that will be saved again: also nothing when it bears an id other than its file's, since
/// saving it would overwrite that other student.
std::optional<StudentProfile> LoadStudentFileToChange(std::string_view studentId);

/// Repairs the record first.
[[nodiscard]] bool SaveStudentFile(StudentProfile& profile);

bool HasStudentFile(std::string_view studentId);

/// True also when there was none.
bool DeleteStudentFile(std::string_view studentId);

}  // namespace StudentFiles
}  // namespace salita
