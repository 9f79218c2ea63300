/*
 * Fills a student's card from a profile and ties its buttons to the manager's operations for one
 * index.
 */
#include "StudentSystem/StudentSlotUI.h"

#include "StudentSystem/ManageStudentAccountManager.h"

namespace salita {

void StudentSlotUI::SetData(const StudentProfile& profile, int index, ManageStudentAccountManager& manager) const {
    Show(slotRoot);
    SetText(studentNameText, profile.studentName.empty() ? "Unnamed Student" : profile.studentName);
    SetText(detailsText,
            fmt::format("Age {} • Class: {}", profile.age, profile.gradeLevel.empty() ? "N/A" : profile.gradeLevel));
    // Any type but "Boy", an empty one included, gets the girl's picture.
    SetSprite(avatarImage, profile.avatarType == "Boy" ? boyAvatarSprite : girlAvatarSprite);

    const auto bind = [&](Button* button, void (ManageStudentAccountManager::*operation)(int)) {
        if (!button) return;
        // A card may be filled again: without this, a click would also run the operation for the
        // earlier index.
        button->onClick.Clear();
        button->onClick.Add(manager, [&manager, operation, index] { (manager.*operation)(index); });
    };
    bind(openButton, &ManageStudentAccountManager::OpenStudentHome);
    bind(editButton, &ManageStudentAccountManager::EditStudent);
    bind(deleteButton, &ManageStudentAccountManager::DeleteStudent);
}

}  // namespace salita
