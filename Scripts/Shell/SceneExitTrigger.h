#pragma once

#include "Engine/Component.h"

namespace salita {

/// A zone that sends the player to the level's next scene, by way of the loading scene. A challenge can lock it.
class SceneExitTrigger : public Component {
public:
    std::string nextSceneName = "Level2.1_FelyBackyard";
    std::string loadingSceneName = "LoadingScene";
    bool triggerOnlyOnce = true;
    bool travelEnabledAtStart = true;

    /// Locking also re-arms the zone. Unlocking does nothing for a player who already stands in it.
    void EnableTravel(bool value);
    bool IsTravelEnabled() const { return canTravel; }

    void ResetTriggerForTesting() { hasTriggered = false; }

private:
    void OnCreate() override { canTravel = travelEnabledAtStart; }
    void OnTriggerEnter(Collider& other) override;
    void StartLoadingTransition();

    bool hasTriggered = false;
    bool canTravel = false;
};

}  // namespace salita
