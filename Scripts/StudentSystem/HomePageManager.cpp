/*
 * Shows the active student's profile and leads on to the map. The student is read when the scene
 * starts, and the result decides whether the profile and the map can be opened. Without an active
 * student both only show a message, while the way to the guardian login stays open.
 */
#include "StudentSystem/HomePageManager.h"

#include "Engine/Scene.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {
namespace {

std::string OrNotAvailable(const std::string& text) {
    return text.empty() ? "N/A" : text;
}

}  // namespace

void HomePageManager::OnStart() {
    MessageScreen::OnStart();
    Hide(profileModal);
    ReadProfile();
    if (!activeStudent) ShowMessage(NoActiveStudentMessage);
}

void HomePageManager::ReadProfile() {
    activeStudent = StudentAccountDatabase::LoadActiveStudent();
    if (!activeStudent) return;
    SetText(profileStudentNameText, activeStudent->studentName);
    SetText(profileAgeText, fmt::format("Age: {}", activeStudent->age));
    SetText(profileGradeLevelText, "Grade Level: " + activeStudent->gradeLevel);
    SetText(profileTeacherText, "Teacher: " + OrNotAvailable(activeStudent->teacherName));
    SetText(profileSectionText, "Section: " + OrNotAvailable(activeStudent->sectionName));
    // An avatar other than "Boy", even an empty one, gets the girl's picture.
    SetSprite(profileAvatarImage, activeStudent->avatarType == "Boy" ? boyAvatarSprite : girlAvatarSprite);
}

void HomePageManager::OpenProfile() {
    if (!activeStudent) return ShowMessage(NoActiveStudentMessage);
    // Reads the store again so that changes made since the scene began appear.
    ReadProfile();
    Show(profileModal);
}

void HomePageManager::GoToMap() {
    if (!activeStudent) return ShowMessage(NoActiveStudentMessage);
    LoadScene(mapSceneName);
}

void HomePageManager::GoToAdminLogin() {
    LoadScene(adminLoginSceneName);
}

}  // namespace salita
