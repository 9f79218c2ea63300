/*
 * Keeps a guardian's students as one file per student plus an index that gives their order.
 * Adding, updating and storing a cloud student check the guardian first, then work on a copy and
 * write it, and the caller's profile changes only after the write has succeeded. Index and student
 * files are written separately, so the order of the writes, and undoing the first when the second
 * fails, keeps the two in step. A cloud student is sent on to the school's sync only once it is on
 * the device.
 */
#include "StudentSystem/StudentAccountDatabase.h"

#include <algorithm>

#include "Cloud/CloudClient.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentFiles.h"
#include "StudentSystem/StudentProgressCloudSync.h"

namespace salita::StudentAccountDatabase {
namespace {

using namespace StudentFiles;

constexpr char NameTakenMessage[] = "A student with that name already exists for this parent.";

// The two failures are told apart because a guardian can be signed in with an id that gives no
// usable folder name.
StoreResult CheckGuardian() {
    if (!HasLoggedInGuardian()) return {false, "No logged-in parent found."};
    if (GetGuardianRootFolder().empty()) return {false, "This parent ID cannot be used on this device."};
    return {true};
}

bool IsPositionIn(const auto& list, int position) {
    return position >= 0 && position < std::ssize(list);
}

auto FindIndexEntry(auto& entries, std::string_view studentId) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const StudentIndexEntry& entry) { return entry.studentId == studentId; });
}

// Names match whatever their case and outer spaces, so " Ana" and "ana" are the same. The
// student's own id is left out, or an update that keeps the name would be refused.
bool IsNameTakenByAnother(const StudentProfile& student) {
    const auto students = LoadStudents();
    return std::any_of(students.begin(), students.end(), [&](const StudentProfile& other) {
        return other.studentId != student.studentId &&
               EqualsIgnoringCase(Trim(other.studentName), Trim(student.studentName));
    });
}

// Adds an id at most once, so saving a student again keeps their place in the order.
bool EnsureIndexed(const std::string& studentId) {
    StudentIndexList index = LoadIndex();
    if (FindIndexEntry(index.students, studentId) != index.students.end()) return true;
    index.students.push_back({studentId});
    return SaveIndex(index);
}

/// The order keeps a failure of either write from changing a stored record, and the index from naming a missing one.
bool SaveAndIndex(StudentProfile& student) {
    // A file can be there without an index entry, so the entry is made sure of before the record
    // is overwritten.
    if (HasStudentFile(student.studentId)) return EnsureIndexed(student.studentId) && SaveStudentFile(student);
    if (!SaveStudentFile(student)) return false;
    if (EnsureIndexed(student.studentId)) return true;
    // The file was new in this call, so removing it loses no earlier record.
    DeleteStudentFile(student.studentId);
    return false;
}

// One larger value is enough: 10 coins against 0 give true whatever the two lists hold.
bool HoldsMoreThan(const StudentProgressData& a, const StudentProgressData& b) {
    return a.coins > b.coins || a.completedLevels.size() > b.completedLevels.size() ||
           a.rewardedLevels.size() > b.rewardedLevels.size();
}

}  // namespace

bool HasLoggedInGuardian() {
    return !GetCurrentGuardianUid().empty();
}

std::vector<StudentProfile> LoadStudents() {
    std::vector<StudentProfile> students;
    for (const StudentIndexEntry& entry : LoadIndex().students) {
        if (auto student = LoadStudentFile(entry.studentId)) students.push_back(std::move(*student));
    }
    return students;
}

std::optional<StudentProfile> GetStudent(int index) {
    const auto students = LoadStudents();
    if (!IsPositionIn(students, index)) return std::nullopt;
    return students[index];
}

std::optional<StudentProfile> GetStudentById(std::string_view studentId) {
    return LoadStudentFile(studentId);
}

StoreResult TryAddStudent(StudentProfile& newStudent) {
    if (auto guardian = CheckGuardian(); !guardian) return guardian;
    // Counts the students that load, not the index entries. The 4 in the message is plain text and
    // has to change together with MaxStudents.
    if (std::ssize(LoadStudents()) >= MaxStudents) {
        return {false, "You can only create up to 4 student accounts per parent."};
    }

    StudentProfile student = newStudent;
    // The new id is set before the name check, which passes over records with the student's own
    // id; an id left in the caller's profile could hide a clash.
    student.studentId = NewUniqueId();
    student.parentUid = GetCurrentGuardianUid();
    if (IsNameTakenByAnother(student)) return {false, NameTakenMessage};
    if (!SaveAndIndex(student)) return {false, WriteFailedMessage};

    newStudent = std::move(student);
    return {true, "Student account created successfully."};
}

StoreResult TryUpdateStudent(int index, StudentProfile& updatedStudent) {
    if (auto guardian = CheckGuardian(); !guardian) return guardian;
    // If the index holds a, b and c and b's file is missing, c is 2 here but 1 in LoadStudents.
    // FindIndexPosition gives the number that fits.
    const auto entries = LoadIndex().students;
    if (!IsPositionIn(entries, index)) return {false, "Student account not found."};

    StudentProfile student = updatedStudent;
    student.studentId = entries[index].studentId;
    if (IsNameTakenByAnother(student)) return {false, NameTakenMessage};

    const auto stored = LoadStudentFileToChange(student.studentId);
    if (!stored) return {false, "Student account not found for this parent."};
    // The owner and the progress come from the stored record, so what the caller's profile holds
    // for them cannot overwrite it.
    student.parentUid = stored->parentUid;
    student.progress = stored->progress;
    if (!SaveStudentFile(student)) return {false, WriteFailedMessage};

    updatedStudent = std::move(student);
    return {true, "Student account updated successfully."};
}

bool DeleteStudent(int index) {
    const StudentIndexList before = LoadIndex();
    if (!IsPositionIn(before.students, index)) return false;
    // Refers into `before`, which stays unchanged to the end; the erase below works on `after`.
    const std::string& studentId = before.students[index].studentId;

    // The index goes first, since it can be put back and the student's file cannot.
    StudentIndexList after = before;
    after.students.erase(after.students.begin() + index);
    if (!SaveIndex(after)) return false;
    if (!DeleteStudentFile(studentId)) {
        std::ignore = SaveIndex(before);
        return false;
    }

    // Without this the preference would go on naming a student whose file is gone.
    if (GetActiveStudentId() == studentId) {
        Preferences::Current().DeleteKey(PreferenceKey::ActiveStudentId);
        Preferences::Current().Save();
    }
    return true;
}

int FindIndexPosition(std::string_view studentId) {
    const auto entries = LoadIndex().students;
    const auto found = FindIndexEntry(entries, studentId);
    // The third entry gives 2, and an id that is not listed gives -1.
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

StoreResult SaveOrUpdateCloudStudent(StudentProfile cloudStudent) {
    if (auto guardian = CheckGuardian(); !guardian) return guardian;
    if (GetStudentPath(cloudStudent.studentId).empty()) {
        return {false, "This student ID cannot be used on this device."};
    }

    // The local progress is normalised as it loads, so this one must be too before the two are
    // compared.
    NormalizeProgress(cloudStudent.progress);
    const auto local = LoadStudentFile(cloudStudent.studentId);
    if (local && HoldsMoreThan(local->progress, cloudStudent.progress)) {
        // The device's progress is taken whole, not merged value by value; the other details stay
        // the school's.
        cloudStudent.progress = local->progress;
        Log::Info("The local save of student {} was protected from being wiped by the school's copy.",
                  cloudStudent.studentId);
    }
    if (!SaveAndIndex(cloudStudent)) return {false, WriteFailedMessage};

    // No progress here does not mean none at all: the student may have played on another device.
    if (cloudStudent.progress == StudentProgressData{}) {
        StudentProgressCloudSync::SyncStudentLinks(cloudStudent);
    } else {
        StudentProgressCloudSync::SyncStudentProgress(cloudStudent);
    }
    return {true, "Student saved on this device."};
}

}  // namespace salita::StudentAccountDatabase
