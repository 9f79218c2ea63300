/*
 * Reports the coin to the scene's puzzle manager when Dude touches it. Without a manager it still
 * sounds and disappears.
 */
#include "Gameplay/Level1/CoinCollectible.h"

#include "Engine/Scene.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Shell/AudioManager.h"

namespace salita {

void CoinCollectible::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(PlayerTag)) return;
    if (auto* manager = FindFirst<PuzzleManager>()) manager->OnHiddenCoinCollected();
    AudioManager::PlayGeneral();
    Owner().Destroy();
}

}  // namespace salita
