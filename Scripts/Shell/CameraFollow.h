#pragma once

#include "Engine/Component.h"

namespace salita {

/// Eases the camera after its target, within bounds. It holds still while the game is paused.
class CameraFollow : public Component {
public:
    Ref<Object> target;
    float smoothSpeed = 5;  // shares of the gap per second
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    Vec2 offset;

    /// Where the camera is heading. Needs a target.
    Vec2 WantedPosition() const;

private:
    void OnLateFrame() override;
};

}  // namespace salita
