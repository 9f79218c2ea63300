/*
 * Tests a chain of conditions and, when all hold, consumes the held jar, tells the completion
 * manager and opens the dialogue.
 */
#include "Gameplay/Level2/NunoJarInteraction.h"

#include "Core/Log.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Gameplay/Level2/Level2FireflyCompletionManager.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Collider.h"
#include "Shell/TownDialogueManager.h"

namespace salita {

// Also runs for every stay, so Dude can enter too early or with the wrong tool and still succeed
// without leaving the zone.
void NunoJarInteraction::OnTriggerEnter(Collider& other) {
    auto* hands = other.GetInParents<PlayerPickup>();
    if (!hands || (triggerOnlyOnce && hasTriggered)) return;
    if (!completionManager) return Log::Error("Completion Manager is not assigned to NunoJarInteraction.");
    if (!completionManager->IsReadyToGiveJar()) return;

    const PanungkitTool* tool = hands->GetHeldTool(HeldToolType::Jar);
    const auto* jar = tool ? tool->GetInChildren<JarFireflyContainer>() : nullptr;
    if (!jar || !jar->IsFull()) return;
    // Checked before the jar is consumed; otherwise a missing dialogue would cost the player the
    // jar and give nothing in return.
    if (!dialogueManager || dialogueLines.empty()) return Log::Error("Nuno's final dialogue is not configured.");
    if (!hands->ConsumeHeldTool(HeldToolType::Jar)) return;

    hasTriggered = true;
    completionManager->OnJarGivenToNuno();
    dialogueManager->StartDialogue(dialogueLines);
    Log::Info("Nuno took the full jar and started the final dialogue.");
}

}  // namespace salita
