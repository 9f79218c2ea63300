/*
 * Three triggers along the river: one reports a crossing, one moves Dude back to a set point, and
 * one ends the game for him.
 */
#include "Gameplay/Level1/RiverZones.h"

#include "Core/Log.h"
#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Physics/Body.h"

namespace salita {

void RiverGoalZone::OnTriggerEnter(Collider& other) {
    if (puzzleManager && (other.HasTag(PlayerTag) || other.GetInParents<BirdRideable>()))
        puzzleManager->CompleteRiverCrossing();
}

void RiverRespawnZone::OnTriggerEnter(Collider& other) {
    if (!respawnPoint || !other.HasTag(PlayerTag)) return;
    // Stopped before the move, so that the speed of the fall does not carry on at the respawn
    // point.
    if (Body* body = other.AttachedBody()) body->Stop();
    other.Owner().SetPosition(respawnPoint->Position());
}

void WaterHazard::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(PlayerTag)) return;
    Log::Info("Nalunod si Dude! Kailangan muna ng tamang potion.");
    Show(gameOverPanel);
    other.Owner().SetActive(false);
}

}  // namespace salita
