#pragma once

#include "StudentSystem/MessageScreen.h"
#include "StudentSystem/StudentProfile.h"

namespace salita {

class StudentSlotUI;

/// The student picker: the guardian's students as the school lists them. Opening one stores them on the device and
/// makes them the active student.
class ManageStudentAccountManager : public MessageScreen {
public:
    std::vector<Ref<StudentSlotUI>> studentSlots;  // students beyond their number are not shown
    std::string adminSceneName = "AdminParentScene";
    std::string studentHomeSceneName = "HomePageScene";

    void RefreshSlots();
    void OpenStudentHome(int index);
    void GoBack();

    void EditStudent(int) { SetText(messageText, "Edit student on the website."); }
    void DeleteStudent(int) { SetText(messageText, "Delete student on the website."); }
    void ViewProgress() { SetText(messageText, "View Progress page not built yet."); }

private:
    void OnStart() override { InitializeCloudAndLoad(); }

    void InitializeCloudAndLoad();
    void RenderSlots();
    void ClearAllSlots() const;

    bool cloudReady = false;
    bool isLoading = false;
    std::vector<StudentProfile> loadedStudents;
};

}  // namespace salita
