/*
 * Runs the form that adds or edits a student. A class code is checked in two reads, first the
 * code's document and then the teacher's, and only the second reply fills the validated classroom
 * from which the profile takes its teacher and section. Submitting saves on the device first, then
 * sends the same profile to the cloud and leaves for the manage scene whether or not the cloud
 * accepted it. An index in the preferences selects edit mode, which starts from the classroom
 * stored with the student.
 */
#include "StudentSystem/CreateStudentAccountManager.h"

#include "Cloud/CloudClient.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/UnsentStudents.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float SecondsToReadOutcome = 1;
constexpr char InvalidCodeMessage[] = "Invalid classroom code.";

// Another avatar, or none, gives an empty string, which the form treats as no gender chosen.
std::string GenderOf(std::string_view avatar) {
    return avatar == "Girl" ? "Female" : avatar == "Boy" ? "Male" : "";
}

void LeaveEditMode() {
    Preferences::Current().DeleteKey(PreferenceKey::EditingStudentIndex);
}

// A new student is set together with an increment of the classroom's student count. An edit merges
// into the existing documents and leaves the count alone, since otherwise each save would count
// the same student once more.
Batch StudentBatch(const StudentProfile& profile, bool isNewStudent) {
    const Fields student{
        {"studentName", profile.studentName},
        {"age", profile.age},
        {"gender", profile.gender},
        {"avatarType", profile.avatarType},
        {"guardianName", profile.guardianName},
        {"parentUid", profile.parentUid},
        {"teacherId", profile.teacherId},
        {"teacherName", profile.teacherName},
        {"classroomId", profile.classroomId},
        {"sectionName", profile.sectionName},
        {"classCodeUsed", profile.classCodeUsed},
        {"classCode", profile.classCodeUsed},  // under the name that the picker reads
        {"isActive", true},
    };
    const Fields progress{
        {"currentLevel", profile.progress.currentLevel},
        {"highestUnlockedLevel", profile.progress.highestUnlockedLevel},
        {"coins", profile.progress.coins},
        {"completedLevels", profile.progress.completedLevels},
    };
    const std::string studentPath = CloudPath({"students", profile.studentId});
    const std::string progressPath = CloudPath({"students", profile.studentId, "progress", "current"});

    Batch batch;
    if (!isNewStudent) return batch.Merge(studentPath, student).Merge(progressPath, progress);
    return batch.Set(studentPath, student)
        .Set(progressPath, progress)
        .Update(CloudPath({"classrooms", profile.classroomId}), {{"studentCount", Increment{1}}});
}

}  // namespace

void CreateStudentAccountManager::OnStart() {
    MessageScreen::OnStart();
    SetText(classValidationText, "");
    if (Preferences::Current().HasKey(PreferenceKey::EditingStudentIndex)) {
        editingIndex = Preferences::Current().GetInt(PreferenceKey::EditingStudentIndex, -1);
        LoadStudentForEditing();
    }
    // These two come after the loading so that the labels and marks show an edited student's
    // choices, or "None" on a new form.
    UpdateAvatarText();
    UpdateGenderText();
}

void CreateStudentAccountManager::LoadStudentForEditing() {
    const auto student = StudentAccountDatabase::GetStudent(editingIndex);
    if (!student) {
        ShowMessage("Student account not found.");
        return LeaveEditMode();
    }
    editingStudentId = student->studentId;
    SetText(studentNameInput, student->studentName);
    SetText(ageInput, std::to_string(student->age));
    SetText(classCodeInput, student->classCodeUsed);
    selectedAvatar = student->avatarType;
    selectedGender = student->gender;
    // The values are matched by position, so their order must follow the members of Classroom. All
    // are strings, and a swapped pair would still compile.
    validated = {student->teacherId, student->classroomId, student->classCodeUsed, student->sectionName,
                 student->teacherName};
    // A stored classroom counts as validated only if it has both IDs, which the cloud write needs
    // later.
    isClassCodeValidated = !validated.classroomId.empty() && !validated.teacherId.empty();
    SetText(createButtonText, "Save");
    if (isClassCodeValidated) ShowClassValidation("Using saved class code.");
}

void CreateStudentAccountManager::SelectAvatar(std::string avatar) {
    selectedAvatar = std::move(avatar);
    UpdateAvatarText();
    if (selectedGender.empty()) SelectGender(GenderOf(selectedAvatar));
}

void CreateStudentAccountManager::SelectGender(std::string gender) {
    selectedGender = std::move(gender);
    UpdateGenderText();
}

void CreateStudentAccountManager::UpdateAvatarText() const {
    SetText(selectedAvatarText, "Selected Avatar: " + (selectedAvatar.empty() ? "None" : selectedAvatar));
    SetShown(girlMark, selectedAvatar == "Girl");
    SetShown(boyMark, selectedAvatar == "Boy");
}

void CreateStudentAccountManager::UpdateGenderText() const {
    SetText(selectedGenderText, "Selected Gender: " + (selectedGender.empty() ? "None" : selectedGender));
    SetShown(femaleMark, selectedGender == "Female");
    SetShown(maleMark, selectedGender == "Male");
}

std::string CreateStudentAccountManager::EnteredClassCode() const {
    return ToUpper(Trim(TextOf(classCodeInput)));
}

void CreateStudentAccountManager::ValidateClassCode() {
    // The earlier result is dropped before the new code is even looked at, so an empty or
    // malformed code cannot leave the previous classroom in force.
    ClearValidatedClassroom();
    const std::string code = EnteredClassCode();
    if (code.empty()) return ShowClassValidation("Please enter a class code.");
    // The code becomes part of a cloud path below, so its form is checked before the read.
    if (!IsValidId(code)) return ShowClassValidation(InvalidCodeMessage);

    ShowClassValidation("Validating class code...");
    const auto judge = [this, code](const Document& found) {
        if (!found.Exists()) return ShowClassValidation(InvalidCodeMessage);
        if (!found.Flag("isActive")) return ShowClassValidation("This classroom code is inactive.");
        const Classroom classroom{found.Text("teacherId"), found.Text("classroomId"), code, found.Text("sectionName")};
        if (classroom.teacherId.empty() || classroom.classroomId.empty()) {
            return ShowClassValidation("Code found, but classroom data is incomplete.");
        }
        // Nothing is marked as validated yet; the classroom travels along by value until the
        // teacher's record is found too.
        ValidateTeacher(classroom);
    };
    ReadForValidation(CloudPath({"classCodes", code}), "Failed to validate class code.", judge);
}

void CreateStudentAccountManager::ValidateTeacher(const Classroom& classroom) {
    const auto judge = [this, classroom](const Document& teacher) {
        if (!teacher.Exists()) return ShowClassValidation("Teacher record not found.");
        validated = classroom;
        validated.teacherName = teacher.Text("fullName");
        isClassCodeValidated = true;
        ShowClassValidation(fmt::format("Valid code for {} - {}.", validated.sectionName, validated.teacherName));
    };
    ReadForValidation(CloudPath({"teachers", classroom.teacherId}), "Failed to load teacher info.", judge);
}

void CreateStudentAccountManager::ReadForValidation(std::string path, std::string failureMessage,
                                                    std::function<void(const Document&)> then) {
    // The number is captured when the read starts and compared when the reply arrives. If a second
    // check begins while read 1 is under way, the counter is 2 and the first reply is dropped. The
    // teacher's read starts inside an accepted reply without raising the counter, so both reads of
    // one check share a number.
    const auto onRead = [=, this, number = validationNumber](const CloudResult<Document>& read) {
        if (number != validationNumber) return;
        if (read.Ok()) return then(read.value);
        Log::Error("Checking a class code failed: {}", read.message);
        // The school says who must wait, and how long.
        ShowClassValidation(read.error == CloudError::Throttled ? read.message : failureMessage);
    };
    CloudClient::Current().Get(std::move(path), this, onRead);
}

void CreateStudentAccountManager::ClearValidatedClassroom() {
    isClassCodeValidated = false;
    validated = {};
    // Raising the number is what makes replies still under way outdated; clearing the fields alone
    // would let a late one fill them again.
    ++validationNumber;
}

void CreateStudentAccountManager::SubmitStudent() {
    if (isSaved) return;
    if (const std::string missing = FindMissingAnswer(); !missing.empty()) return ShowMessage(missing);
    // A validation holds only for the code it was made with. The entered code is trimmed and in
    // upper case, so after "AB12" was validated, typing " ab12 " still matches, while "AB13" has
    // to be validated again.
    if (!validated.classCode.empty() && validated.classCode != EnteredClassCode()) {
        ShowMessage("The class code was changed. Please validate it again.");
        SetText(classValidationText, "");
        return ClearValidatedClassroom();
    }

    StudentProfile profile = BuildProfile();
    const StoreResult saved = SaveOnDevice(profile);
    if (!saved) return ShowMessage(saved.message);

    // Set only after the device accepted the student, so a refused save can be corrected and
    // submitted again. It comes before the sync, which may report failure at once, and it stops a
    // second tap from saving twice.
    isSaved = true;
    ShowMessage(saved.message + " Syncing to cloud...");
    // Whether the student is new to the school depends on the unsent list, not on edit mode.
    // Editing a student whose first sync failed therefore still creates the cloud documents and
    // raises the classroom count.
    SyncStudentToCloud(profile, UnsentStudents::Contains(profile.studentId), [this, saved](bool success) {
        LeaveEditMode();
        ShowMessage(saved.message +
                    (success ? " Cloud sync successful." : " Local save worked, but cloud sync failed."));
        CallAfter(SecondsToReadOutcome, [this] { OpenManageScene(); });
    });
}

std::string CreateStudentAccountManager::FindMissingAnswer() const {
    if (IsBlank(TextOf(studentNameInput))) return "Please enter the student name.";
    if (IsBlank(TextOf(ageInput))) return "Please enter the age.";
    // Text that is not a number falls back to 0, so "abc", "0" and "-3" are all refused by the
    // same test.
    if (ParseInt(TextOf(ageInput)).value_or(0) <= 0) return "Please enter a valid age.";
    if (EnteredClassCode().empty()) return "Please enter the class code.";
    if (selectedAvatar.empty()) return "Please select an avatar.";
    if (editingIndex < 0 && !isClassCodeValidated) return "Please validate the class code first.";
    return "";
}

StudentProfile CreateStudentAccountManager::BuildProfile() const {
    // The student ID and the progress are not set here. Designated initializers must keep the
    // order in which StudentProfile declares its members.
    return {
        .studentName = Trim(TextOf(studentNameInput)),
        .age = ParseInt(TextOf(ageInput)).value_or(0),
        .gradeLevel = defaultGradeLevel,
        .avatarType = selectedAvatar,
        .gender = selectedGender.empty() ? GenderOf(selectedAvatar) : selectedGender,
        .guardianName = Preferences::Current().GetString(PreferenceKey::CurrentGuardianName),
        .parentUid = Preferences::Current().GetString(PreferenceKey::CurrentGuardianUid),
        .teacherId = validated.teacherId,
        .teacherName = validated.teacherName,
        .classroomId = validated.classroomId,
        .sectionName = validated.sectionName,
        .classCodeUsed = EnteredClassCode(),
    };
}

// Takes the profile by reference because the caller needs its student ID afterwards, for the
// unsent list and the cloud paths.
StoreResult CreateStudentAccountManager::SaveOnDevice(StudentProfile& profile) const {
    using namespace StudentAccountDatabase;
    // A new form whose name matches an unsent student updates that record instead of adding a
    // second one. This lets a guardian repeat the form after a failed sync without creating a
    // duplicate.
    const auto storedId = editingIndex >= 0 ? editingStudentId : UnsentStudents::FindByName(profile.studentName);
    if (storedId) return TryUpdateStudent(FindIndexPosition(*storedId), profile);

    StoreResult added = TryAddStudent(profile);
    if (added) UnsentStudents::Add(profile.studentId);
    return added;
}

void CreateStudentAccountManager::SyncStudentToCloud(const StudentProfile& profile, bool isNewStudent,
                                                     std::function<void(bool)> onComplete) {
    // Each of these is needed to link the student to a classroom. The callback runs at once here,
    // before this method returns, and a new student stays on the unsent list.
    if (profile.teacherId.empty() || profile.classroomId.empty() || profile.classCodeUsed.empty()) {
        Log::Error("The student's classroom link is missing, so nothing can be written to the school.");
        return onComplete(false);
    }
    // The outcome is noted even when the guardian has left the form by then.
    const auto onWritten = [form = Ref<Component>(this), id = profile.studentId,
                            onComplete](const CloudStatus& status) {
        if (status.Ok()) {
            UnsentStudents::Remove(id);
        } else {
            Log::Error("Writing the student to the school failed: {}", status.message);
        }
        // The callback works on the form itself, so it may run only while the form still exists.
        if (form) onComplete(status.Ok());
    };
    CloudClient::Current().Commit(StudentBatch(profile, isNewStudent), NoOwner, onWritten);
}

void CreateStudentAccountManager::OpenManageScene() const {
    LoadScene(manageSceneName);
}

void CreateStudentAccountManager::GoBack() {
    // If the index stayed behind, the form would open in edit mode the next time, even for a new
    // student.
    LeaveEditMode();
    LoadScene(adminSceneName);
}

}  // namespace salita
