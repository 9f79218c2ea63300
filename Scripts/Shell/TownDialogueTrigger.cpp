/*
 * Starts a conversation when the player enters the zone, and raises one event at its start and
 * another once the manager reports it finished.
 */
#include "Shell/TownDialogueTrigger.h"

#include "Core/Log.h"
#include "Shell/IsPlayer.h"
#include "Shell/TownDialogueManager.h"

namespace salita {

void TownDialogueTrigger::ResetTriggerForTesting() {
    ResetTrigger();
    Log::Info("{} was reset.", Name());
}

void TownDialogueTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other) || (triggerOnlyOnce && hasTriggered)) return;
    if (!dialogueManager) return Log::Warning("No TownDialogueManager assigned to {}", Name());
    if (dialogueLines.empty()) return Log::Warning("No dialogue lines assigned to {}", Name());

    // Set only after the checks, so a zone without a manager or lines is not spent.
    hasTriggered = true;
    // The callback runs later, when this trigger may be gone, so it holds a reference that it
    // tests first.
    dialogueManager->StartDialogue(dialogueLines, [trigger = Ref<TownDialogueTrigger>(this)] {
        if (trigger) trigger->onDialogueEnded.Raise();
    });
    onDialogueStarted.Raise();
}

}  // namespace salita
