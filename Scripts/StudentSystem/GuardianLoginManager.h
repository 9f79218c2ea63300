#pragma once

#include "StudentSystem/MessageScreen.h"

namespace salita {

class TextInput;
struct CloudUser;

/// The login screen. It admits only accounts whose role at the school is "parent".
class GuardianLoginManager : public MessageScreen {
public:
    Ref<TextInput> usernameInput;  // the email address
    Ref<TextInput> passwordInput;
    std::string nextSceneName = "ManageStudentAccountScene";

    void Login();

private:
    void OnStart() override;

    void LoadParentProfile(const CloudUser& user);
    void Refuse(const std::string& message);
    void EndSignIn(const std::string& message);
    void SetInputsInteractable(bool value) const;
    void FocusEmailField() const;
    void FocusPasswordField() const;
    void LoadNextScene() const;

    bool cloudReady = false;
    bool isSigningIn = false;
    RoutineHandle pendingSceneLoad;  // an admission's; a sign-in begun after it decides instead
};

}  // namespace salita
