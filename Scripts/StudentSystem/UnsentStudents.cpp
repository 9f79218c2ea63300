/*
 * Marks a student by the mere presence of a preference key made from the id, saved at once so that
 * the mark outlasts the run.
 */
#include "StudentSystem/UnsentStudents.h"

#include "Core/Text.h"
#include "Storage/Preferences.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita::UnsentStudents {
namespace {

std::string KeyOf(std::string_view studentId) {
    return "UnsentStudent_" + std::string(studentId);
}

}  // namespace

void Add(std::string_view studentId) {
    Preferences::Current().SetInt(KeyOf(studentId), 1);
    Preferences::Current().Save();
}

void Remove(std::string_view studentId) {
    // Spares a save when there is no mark to delete.
    if (!Contains(studentId)) return;
    Preferences::Current().DeleteKey(KeyOf(studentId));
    Preferences::Current().Save();
}

bool Contains(std::string_view studentId) {
    return Preferences::Current().HasKey(KeyOf(studentId));
}

// Returns the first match in the order of LoadStudents; a student of that name without a mark is
// passed over.
std::optional<std::string> FindByName(std::string_view studentName) {
    for (const StudentProfile& student : StudentAccountDatabase::LoadStudents()) {
        if (Contains(student.studentId) && EqualsIgnoringCase(student.studentName, studentName)) {
            return student.studentId;
        }
    }
    return std::nullopt;
}

}  // namespace salita::UnsentStudents
