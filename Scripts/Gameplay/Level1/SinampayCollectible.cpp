/*
 * Counts a piece of laundry with the puzzle manager, shows its picture in Dude's hands and
 * switches its object off.
 */
#include "Gameplay/Level1/SinampayCollectible.h"

#include "Engine/Scene.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/SpriteRenderer.h"

namespace salita {

void SinampayCollectible::OnTriggerEnter(Collider& other) {
    const bool isDude = other.HasTag(PlayerTag);
    if (collected || (!isDude && !other.GetInParents<PanungkitTool>())) return;
    // When a tool did the touching, Dude is looked up by tag. If he is not found, the piece still
    // counts, but no hands show it.
    const Object* dude = isDude ? &other.Owner() : FindByTag(PlayerTag);
    Collect(dude ? dude->GetInParents<PlayerPickup>() : nullptr);
}

void SinampayCollectible::Collect(PlayerPickup* hands) {
    // Tested again here because SinampayItem calls this directly, without going through the
    // trigger.
    if (std::exchange(collected, true)) return;
    if (hands) {
        const auto* picture = Get<SpriteRenderer>();
        hands->HoldLatestSinampayVisual(heldVisualPrefab, picture ? picture->sprite : Sprite());
    }
    if (puzzleManager) puzzleManager->CollectSinampay();
    Owner().SetActive(false);
}

}  // namespace salita
