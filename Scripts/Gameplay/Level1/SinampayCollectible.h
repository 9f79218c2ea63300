#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

class PlayerPickup;
class PuzzleManager;

/// A piece of laundry that counts as collected when Dude, or any hand tool, touches it.
class SinampayCollectible : public Component {
public:
    Ref<PuzzleManager> puzzleManager;
    Template heldVisualPrefab;

    /// Counts it once, and shows it in the hands, if any.
    void Collect(PlayerPickup* hands);

private:
    void OnTriggerEnter(Collider& other) override;

    bool collected = false;
};

}  // namespace salita
