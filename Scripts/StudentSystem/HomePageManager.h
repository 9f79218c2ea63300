/*
 * Declares a screen that fills a profile card and leaves by one of two scene names, while three of
 * its buttons answer with a line of text in place of a page.
 */
#pragma once

#include <optional>

#include "StudentSystem/MessageScreen.h"
#include "StudentSystem/StudentProfile.h"
#include "Ui/Image.h"

namespace salita {

/// The active student's first screen: their profile card, and the ways to the map and back to the login.
class HomePageManager : public MessageScreen {
public:
    Ref<Object> profileModal;
    Ref<Label> profileStudentNameText;
    Ref<Label> profileAgeText;
    Ref<Label> profileGradeLevelText;
    Ref<Image> profileAvatarImage;
    Ref<Label> profileTeacherText;
    Ref<Label> profileSectionText;
    Sprite girlAvatarSprite;
    Sprite boyAvatarSprite;
    std::string adminLoginSceneName = "GuardianLoginScene";
    std::string mapSceneName = "MapScene";

    void OpenProfile();
    void CloseProfile() { Hide(profileModal); }
    void GoToMap();
    void GoToAdminLogin();

    // ShowMessage replaces the line on the screen and also logs it, which a bare SetText does not.
    void OpenInfoCards() { ShowMessage("Info Cards page not built yet."); }
    void OpenHowToPlay() { ShowMessage("How To Play page not built yet."); }
    void OpenWatchStory() { ShowMessage("Watch Story page not built yet."); }

private:
    // The base's version blanks the message line, and an override runs it only by calling it.
    void OnStart() override;
    void ReadProfile();

    std::optional<StudentProfile> activeStudent;
};

}  // namespace salita
