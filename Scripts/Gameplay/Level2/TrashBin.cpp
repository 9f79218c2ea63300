/*
 * Follows one cleaning tool through the trigger area and offers the button while that tool carries
 * trash. A press attempts the deposit, then leads to the success sound or to the mistake feedback.
 */
#include "Gameplay/Level2/TrashBin.h"

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/Level2MistakeFeedback.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"

namespace salita {

void TrashBin::OnStart() {
    SetPutButtonVisible(false);
    if (!mistakeFeedback) mistakeFeedback = FindFirst<Level2MistakeFeedback>();
}

void TrashBin::OnFrame() {
    SetPutButtonVisible(nearbyCleaningTool && nearbyCleaningTool->HasTrash());
}

// A tool may have several colliders, so they are counted. Two entering give 2; when one leaves, 1
// remains and the tool is still near; at 0 it is forgotten.
void TrashBin::OnTriggerEnter(Collider& other) {
    auto* tool = other.GetInParents<CleaningTool>();
    if (!tool) return;
    if (!nearbyCleaningTool) {
        nearbyCleaningTool = tool;
        // A tool that was destroyed here may have left a count behind, so each newly followed tool
        // starts from zero.
        overlappingToolColliders = 0;
    }
    if (tool == nearbyCleaningTool) ++overlappingToolColliders;
}

void TrashBin::OnTriggerExit(Collider& other) {
    if (!nearbyCleaningTool || other.GetInParents<CleaningTool>() != nearbyCleaningTool) return;
    if (--overlappingToolColliders > 0) return;
    nearbyCleaningTool = nullptr;
    SetPutButtonVisible(false);
}

void TrashBin::OnPutButtonPressed() {
    if (!nearbyCleaningTool) return Log::Info("No cleaning tool is near this bin.");
    // Fetched before the deposit, because the messages below need the piece after it may have left
    // the tool.
    const TrashItem* trash = nearbyCleaningTool->GetCarriedTrash();
    const bool deposited = nearbyCleaningTool->TryDepositTrash(acceptedCategory);
    // A refused piece is still in the tool, so the button stays for it.
    SetPutButtonVisible(trash && !deposited);
    if (!trash) return;

    const char* binName = CategoryName(acceptedCategory);
    if (deposited) {
        AudioManager::PlaySuccess();
        if (showConsoleMessages) Log::Info("Correct! {} belongs in the {} bin.", trash->trashName, binName);
        return;
    }
    if (mistakeFeedback) {
        // The feedback may ignore this one during its cooldown; the message below is logged either
        // way.
        mistakeFeedback->RegisterWrongBin();
    } else {
        Log::Error("No Level2MistakeFeedback was found in the scene.");
    }
    if (showConsoleMessages)
        Log::Info("Wrong bin. {} is {}, not {}.", trash->trashName, CategoryName(trash->category), binName);
}

}  // namespace salita
