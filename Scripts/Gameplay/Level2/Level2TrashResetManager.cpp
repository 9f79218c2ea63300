/*
 * Undoes the sorting in a fixed order: the tools go, the trash returns, and then the player
 * respawns.
 */
#include "Gameplay/Level2/Level2TrashResetManager.h"

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Level2/TrashItem.h"
#include "Gameplay/Player/PlayerHealth.h"

namespace salita {

void Level2TrashResetManager::OnCreate() {
    if (!playerHealth) playerHealth = FindFirst<PlayerHealth>();
    if (!toolSpawner) toolSpawner = FindFirst<Level2ToolSpawner>();
    FindTrashUnlessListed();
}

void Level2TrashResetManager::FindTrashUnlessListed() {
    // A list filled in beforehand is kept as it is. An empty one is searched for again at the next
    // reset.
    if (!trashItems.empty()) return;
    for (TrashItem* item : FindAll<TrashItem>(Search::Everything)) trashItems.emplace_back(item);
}

void Level2TrashResetManager::RespawnLevel2Challenge() {
    // Runs before the health check, so the trash is reset even when there is no PlayerHealth to
    // respawn.
    ResetChallengeForRespawn();
    if (!playerHealth) return Log::Error("Level2TrashResetManager has no PlayerHealth assigned.");
    playerHealth->RespawnPlayer();
}

void Level2TrashResetManager::ResetChallengeForRespawn() {
    // The tools go first, so that a carried piece is out of the dustpan before the loop places it.
    if (toolSpawner) toolSpawner->ResetSpawnedToolForRespawn();
    FindTrashUnlessListed();
    for (TrashItem* item : trashItems) {
        if (item) item->ReturnToStartingPosition();
    }
    Log::Info("Level 2 trash challenge reset complete.");
}

}  // namespace salita
