/*
 * Fills and shows the warning panel or hides it again, with a different sound for each.
 */
#include "Gameplay/Level1/WarningSignInteract.h"

#include "Shell/AudioManager.h"
#include "Ui/Label.h"

namespace salita {

void WarningSignInteract::OpenWarning() {
    Show(warningPanel);
    SetText(warningText, message);
    AudioManager::PlayNPC();
}

void WarningSignInteract::CloseWarning() {
    Hide(warningPanel);
    AudioManager::PlayGeneral();
}

}  // namespace salita
