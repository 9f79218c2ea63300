#pragma once

#include "Engine/Component.h"

namespace salita {

class CameraFollow;

/// An exit without a zone: once unlocked, it opens the next scene when the player passes the camera's right bound.
class CameraMaxXSceneExit : public Component {
public:
    Ref<CameraFollow> cameraFollow;  // the scene's first when empty
    Ref<Object> player;              // found by its tag when empty
    std::string nextSceneName = "Level2.2_BaldForest";
    float exitOffset = 0;  // units beyond the camera's bound
    bool exitUnlockedAtStart = false;

    void UnlockExit() { exitUnlocked = true; }
    void LockExit() { exitUnlocked = false; }

private:
    void OnCreate() override { exitUnlocked = exitUnlockedAtStart; }
    void OnStart() override;
    void OnFrame() override;
    void LoadNextScene();

    bool isLoadingScene = false;
    bool exitUnlocked = false;
};

}  // namespace salita
