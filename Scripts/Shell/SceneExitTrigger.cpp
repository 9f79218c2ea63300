/*
 * Lets the player through only while the zone is unlocked and not spent, then hands both scene
 * names to the loading controller.
 */
#include "Shell/SceneExitTrigger.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Shell/IsPlayer.h"
#include "Shell/LoadingVideoController.h"

namespace salita {

void SceneExitTrigger::EnableTravel(bool value) {
    canTravel = value;
    // A used zone can thus fire again after being locked and unlocked.
    if (!value) hasTriggered = false;
    Log::Info("{} travel enabled: {}", Name(), value ? "True" : "False");
}

void SceneExitTrigger::OnTriggerEnter(Collider& other) {
    const bool isSpent = triggerOnlyOnce && hasTriggered;
    if (canTravel && !isSpent && IsPlayer(other)) StartLoadingTransition();
}

void SceneExitTrigger::StartLoadingTransition() {
    if (IsBlank(nextSceneName)) return Log::Error("Next Scene Name is empty on {}", Name());
    // Set after the blank check, so a zone without a destination is not spent.
    hasTriggered = true;
    LoadingVideoController::LoadThroughLoadingScene(nextSceneName, loadingSceneName);
}

}  // namespace salita
