#pragma once

#include "StudentSystem/MessageScreen.h"

namespace salita {

/// Sends a new guardian to the school's sign-up page in the browser.
class GuardianSignUpManager : public MessageScreen {
public:
    Ref<Label> addressText;  // for a device on which no browser opens
    std::string loginSceneName = "GuardianLoginScene";
    std::string parentPortalUrl = "http://localhost:8080/website/parent.html";  // unless the school names its own

    void SignUp();
    void GoToLogin();

    /// Clears the sign-in on this device. The account and the students stay.
    void ResetGuardianAccount();
};

}  // namespace salita
