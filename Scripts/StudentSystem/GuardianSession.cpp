/*
 * Keeps the remembered guardian in the preferences, written on admission and removed on sign-out,
 * with a save after either change.
 */
#include "StudentSystem/GuardianSession.h"

#include "Cloud/CloudClient.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"

namespace salita::GuardianSession {

using namespace PreferenceKey;

void Remember(std::string_view uid, std::string_view name, std::string_view email) {
    Preferences& preferences = Preferences::Current();
    preferences.SetString(CurrentGuardianUid, uid);
    preferences.SetString(CurrentGuardianName, name);
    preferences.SetString(CurrentGuardianEmail, email);
    preferences.SetInt(IsGuardianLoggedIn, 1);
    for (const auto key : {SelectedStudentCloudId, SelectedStudentName, SelectedStudentSection}) {
        preferences.DeleteKey(key);
    }
    preferences.Save();
}

void SafeSignOut() {
    CloudClient::Current().SignOut();
    Preferences& preferences = Preferences::Current();
    // The device mark and the selected student's keys are not in this list. The mark outlives a
    // sign-out, and the selection lasts until the next guardian is remembered.
    for (const auto key : {CurrentGuardianUid, CurrentGuardianName, CurrentGuardianEmail, IsGuardianLoggedIn}) {
        preferences.DeleteKey(key);
    }
    preferences.Save();
}

}  // namespace salita::GuardianSession
