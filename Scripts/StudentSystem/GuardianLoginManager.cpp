/*
 * Signs a guardian in and moves on to the next scene once the account proves to be a parent's.
 * Login is held back until the start-up check of the cloud client has succeeded. A sign-in then
 * goes through two replies, the account first and its profile second, and the guardian is
 * remembered on the device only after the role was checked. While this runs, the inputs are
 * disabled and further taps are ignored.
 */
#include "StudentSystem/GuardianLoginManager.h"

#include "Cloud/CloudClient.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Storage/Preferences.h"
#include "StudentSystem/GuardianSession.h"
#include "StudentSystem/PreferenceKeys.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

constexpr float SecondsToReadSuccess = 0.8f;

/// The tablet's Wi-Fi is down, or the school is.
bool IsOutOfReach(const CloudStatus& status) {
    return status.error == CloudError::Unavailable || status.error == CloudError::TimedOut;
}

}  // namespace

void GuardianLoginManager::OnStart() {
    MessageScreen::OnStart();
    CloudClient::Current().CheckDependencies(this, [this](const CloudStatus& status) {
        cloudReady = status.Ok();
        if (!cloudReady) {
            ShowMessage(fmt::format("The connection to the school is not ready: {}", status.Name()));
            return Log::Error("The cloud client's start-up check failed: {}", status.Name());
        }
        ShowMessage("");
        // A slow check must not pull the caret out of a password that is being typed, and show the rest of it.
        if (!TextInput::Focused()) FocusEmailField();
    });
}

void GuardianLoginManager::Login() {
    if (isSigningIn) return;
    if (!cloudReady) {
        ShowMessage("The connection to the school is still starting. Please wait.");
        return FocusEmailField();
    }

    // Both are trimmed, so a password made only of spaces counts as missing.
    const std::string email = Trim(TextOf(usernameInput)), password = Trim(TextOf(passwordInput));
    if (email.empty()) {
        ShowMessage("Please enter an email.");
        return FocusEmailField();
    }
    if (password.empty()) {
        ShowMessage("Please enter a password.");
        return FocusPasswordField();
    }

    isSigningIn = true;
    // A guardian can tap again in the short wait after a success. The scene change still pending
    // from it must not cut into the new sign-in.
    pendingSceneLoad.Stop();
    SetInputsInteractable(false);
    ShowMessage("Signing in...");
    const auto mark = Preferences::Current().GetString(PreferenceKey::SchoolDeviceMark);
    CloudClient::Current().SignIn(email, password, mark, this, [this](const CloudResult<CloudUser>& user) {
        if (user.Ok()) {
            // Saved with the guardian's keys, or with their removal on a refusal.
            if (!user.value.deviceMark.empty()) {
                Preferences::Current().SetString(PreferenceKey::SchoolDeviceMark, user.value.deviceMark);
            }
            return LoadParentProfile(user.value);
        }
        Log::Error("Signing in failed: {}", user.message);
        if (IsOutOfReach(user)) {
            // Nothing was wrong with what the guardian typed, which stays for the next tap once the school is back.
            EndSignIn("The school cannot be reached. Check the Wi-Fi, then tap Log in again.");
            return FocusEmailField();
        }
        SetText(passwordInput, "");
        // After too many wrong passwords even the right one is refused, and the school says how long to wait.
        EndSignIn(user.error == CloudError::Throttled ? user.message : "Login failed. Check email or password.");
        FocusEmailField();
    });
}

void GuardianLoginManager::LoadParentProfile(const CloudUser& user) {
    // The ID forms the path of the profile, so an empty one is caught before the read.
    if (user.uid.empty()) {
        EndSignIn("Login failed. The school named no user.");
        return FocusEmailField();
    }
    CloudClient::Current().Get(CloudPath({"users", user.uid}), this, [this, user](const CloudResult<Document>& read) {
        if (!read.Ok()) {
            Log::Error("Reading the guardian's profile failed: {}", read.message);
            return Refuse("Failed to verify account role.");
        }
        const Document& profile = read.value;
        if (!profile.Exists()) return Refuse("No user profile found for this account.");
        // The comparison is exact: a profile with another role, or with none, is refused although
        // its password was right.
        if (profile.Text("role") != "parent") return Refuse("This account is not registered as a parent.");

        // The guardian is stored before the scene change is scheduled, so the next scene finds the
        // keys in place. The email that was used to sign in stands in when the profile has none.
        GuardianSession::Remember(user.uid, profile.Text("fullName"), profile.Text("email", user.email));
        EndSignIn("Login successful!");
        pendingSceneLoad = CallAfter(SecondsToReadSuccess, [this] { LoadNextScene(); });
    });
}

// By this point the cloud has already accepted the password, so a refusal has to undo the sign-in
// as well as show the message. That also clears a guardian remembered from before.
void GuardianLoginManager::Refuse(const std::string& message) {
    GuardianSession::SafeSignOut();
    EndSignIn(message);
    FocusEmailField();
}

// Each outcome of a started sign-in passes through here, success included. A path that skipped it
// would leave the inputs disabled and make Login ignore later taps. Callers that set the focus do
// so afterwards, when the inputs are usable again.
void GuardianLoginManager::EndSignIn(const std::string& message) {
    isSigningIn = false;
    SetInputsInteractable(true);
    ShowMessage(message);
}

void GuardianLoginManager::SetInputsInteractable(bool value) const {
    if (usernameInput) usernameInput->SetInteractable(value);
    if (passwordInput) passwordInput->SetInteractable(value);
}

void GuardianLoginManager::FocusEmailField() const {
    if (usernameInput) usernameInput->Focus();
}

void GuardianLoginManager::FocusPasswordField() const {
    if (passwordInput) passwordInput->Focus();
}

void GuardianLoginManager::LoadNextScene() const {
    // With no scene name set, the guardian stays on this screen after the success message.
    if (!nextSceneName.empty()) LoadScene(nextSceneName);
}

}  // namespace salita
