/*
 * Shows where to create a parent account, opens that page, and can clear the guardian's login on
 * this device.
 */
#include "StudentSystem/GuardianSignUpManager.h"

#include "Cloud/CloudClient.h"
#include "Engine/Browser.h"
#include "Engine/Scene.h"
#include "StudentSystem/GuardianSession.h"

namespace salita {

void GuardianSignUpManager::SignUp() {
    ShowMessage("Create your parent account on the website, then return here to log in.");
    const std::string schoolsOwn = CloudClient::Current().SignUpAddress();
    // An address named by the school takes precedence over the configured one. It is put on the
    // screen before the browser is asked to open it.
    const std::string& address = schoolsOwn.empty() ? parentPortalUrl : schoolsOwn;
    SetText(addressText, "If no page opens, visit " + address);
    Browser::Current().Open(address);
}

void GuardianSignUpManager::GoToLogin() {
    LoadScene(loginSceneName);
}

void GuardianSignUpManager::ResetGuardianAccount() {
    GuardianSession::SafeSignOut();
    ShowMessage("The login on this device was cleared. Your parent account still exists at the school.");
}

}  // namespace salita
