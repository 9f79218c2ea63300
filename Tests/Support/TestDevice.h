#pragma once

#include "Storage/DataFolder.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "Support/TemporaryFolder.h"

namespace salita {

/// A new device's storage, without a game on it. It is the current one until a newer one is made.
struct TestDevice {
    TemporaryFolder temporary;
    DataFolder folder{temporary.Path() / "data"};
    Preferences preferences;

    void SetGuardian(std::string_view uid) { preferences.SetString(PreferenceKey::CurrentGuardianUid, uid); }

    /// Until `MendDisk`, fails that step of writing any file whose path holds `name`.
    void BreakDisk(DataFolder::WriteStep failing = DataFolder::WriteStep::Write, std::string name = "") {
        folder.injectFault = [=](std::string_view path, DataFolder::WriteStep step) {
            return step == failing && path.find(name) != path.npos;
        };
    }

    void MendDisk() { folder.injectFault = nullptr; }
};

}  // namespace salita
