#pragma once

#include "Engine/Component.h"

namespace salita {

/// Drifts a cloud to the left, and brings it round again. It stops while the game is paused.
class CloudLoopSprite : public Component {
public:
    float moveSpeed = 1.5f;  // units per second
    float leftLimit = -12;
    float rightReset = 12;

private:
    void OnStart() override;
    void OnFrame() override;

    float startY = 0;
};

}  // namespace salita
