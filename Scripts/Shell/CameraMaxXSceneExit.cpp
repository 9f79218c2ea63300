/*
 * Compares the player's x with the camera's right bound plus an offset in each frame, and loads
 * the next scene while the exit is unlocked. The bound is read afresh, so changing it moves the
 * exit too.
 */
#include "Shell/CameraMaxXSceneExit.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Layers.h"
#include "Shell/CameraFollow.h"

namespace salita {

void CameraMaxXSceneExit::OnStart() {
    if (!cameraFollow) cameraFollow = FindFirst<CameraFollow>();
    if (!player) player = FindByTag(PlayerTag);
}

void CameraMaxXSceneExit::OnFrame() {
    if (isLoadingScene || !exitUnlocked || !cameraFollow || !player) return;
    if (player->Position().x >= cameraFollow->maxX + exitOffset) LoadNextScene();
}

void CameraMaxXSceneExit::LoadNextScene() {
    if (IsBlank(nextSceneName)) return Log::Error("Next scene name is empty on {}", Name());
    if (!CanLoadScene(nextSceneName)) {
        return Log::Error("The scene '{}' cannot be loaded. Check Build Profiles.", nextSceneName);
    }
    // Stops OnFrame from asking for the same load again.
    isLoadingScene = true;
    // The scale is global, so a slowed or stopped clock could otherwise carry over into the next
    // scene.
    Time::SetScale(1);
    LoadScene(nextSceneName);
}

}  // namespace salita
