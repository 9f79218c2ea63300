/*
 * Tells the player's hands which padlock is in reach while he stands in its trigger, and on
 * unlocking reports to the puzzle manager, if one is found, before destroying its own object.
 */
#include "Gameplay/Level3/Level2Lock.h"

#include "Engine/Scene.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/PlayerPart.h"
#include "Gameplay/Puzzle/PuzzleManager.h"

namespace salita {

void Level2Lock::Unlock() {
    if (auto* manager = FindFirst<PuzzleManager>()) manager->OnLockUnlocked();
    Owner().Destroy();
}

void Level2Lock::OnTriggerEnter(Collider& other) {
    if (auto* hands = PlayerPart<PlayerPickup>(other)) hands->SetNearbyLock(*this);
}

void Level2Lock::OnTriggerExit(Collider& other) {
    if (auto* hands = PlayerPart<PlayerPickup>(other)) hands->ClearNearbyLock(*this);
}

}  // namespace salita
