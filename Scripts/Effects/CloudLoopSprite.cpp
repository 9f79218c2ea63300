#include "Effects/CloudLoopSprite.h"

#include "Engine/Time.h"

namespace salita {

// Measured within the parent, so that a cloud can ride on a parallax layer.

void CloudLoopSprite::OnStart() {
    startY = Owner().local.position.y;
}

void CloudLoopSprite::OnFrame() {
    Vec2& position = Owner().local.position;
    position.x -= moveSpeed * Time::Delta();
    if (position.x < leftLimit) position = {rightReset, startY};
}

}  // namespace salita
