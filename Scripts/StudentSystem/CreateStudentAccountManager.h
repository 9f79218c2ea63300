#pragma once

#include "StudentSystem/MessageScreen.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {

class TextInput;
struct Document;

/// The form with which a guardian adds a student to a classroom. It saves to the device first and to the school second.
/// When the preferences name a student to edit, it opens filled in and saves to that student.
class CreateStudentAccountManager : public MessageScreen {
public:
    Ref<TextInput> studentNameInput;
    Ref<TextInput> ageInput;
    Ref<TextInput> classCodeInput;

    Ref<Label> selectedAvatarText;
    Ref<Label> selectedGenderText;
    Ref<Label> createButtonText;
    Ref<Label> classValidationText;

    // Each is shown while its choice is the selected one.
    Ref<Object> girlMark;
    Ref<Object> boyMark;
    Ref<Object> femaleMark;
    Ref<Object> maleMark;

    std::string adminSceneName = "AdminParentScene";
    std::string manageSceneName = "ManageStudentAccountScene";
    std::string defaultGradeLevel = "Grade 5";

    // An avatar also suggests a gender while none is chosen.
    void SelectGirlAvatar() { SelectAvatar("Girl"); }
    void SelectBoyAvatar() { SelectAvatar("Boy"); }
    void SelectMaleGender() { SelectGender("Male"); }
    void SelectFemaleGender() { SelectGender("Female"); }

    /// Forgets the validation before, and any reply to it that is still on its way.
    void ValidateClassCode();
    void SubmitStudent();
    void GoBack();

private:
    struct Classroom {
        std::string teacherId;
        std::string classroomId;
        std::string classCode;
        std::string sectionName;
        std::string teacherName;
    };

    void OnStart() override;
    void LoadStudentForEditing();

    void SelectAvatar(std::string avatar);
    void SelectGender(std::string gender);
    void UpdateAvatarText() const;
    void UpdateGenderText() const;

    std::string EnteredClassCode() const;
    void ReadForValidation(std::string path, std::string failureMessage, std::function<void(const Document&)> then);
    void ValidateTeacher(const Classroom& classroom);
    void ClearValidatedClassroom();
    void ShowClassValidation(const std::string& message) const { ShowAndLog(classValidationText, message); }

    /// What the guardian must put right before the form can be saved; empty when nothing.
    std::string FindMissingAnswer() const;
    StudentProfile BuildProfile() const;
    StoreResult SaveOnDevice(StudentProfile& profile) const;
    void SyncStudentToCloud(const StudentProfile& profile, bool isNewStudent, std::function<void(bool)> onComplete);
    void OpenManageScene() const;

    std::string selectedAvatar;
    std::string selectedGender;
    int editingIndex = -1;  // below 0 for a new student
    std::string editingStudentId;
    bool isClassCodeValidated = false;
    Classroom validated;
    int validationNumber = 0;
    bool isSaved = false;  // from a save on the device until the form leaves, a second later than the school's answer
};

}  // namespace salita
