#pragma once

#include "Engine/Component.h"

namespace salita {

/// Moves a background layer by a share of the camera's movement, so that it looks far away.
class ParallaxLayer : public Component {
public:
    Ref<Object> cameraTransform;  // the main camera when none is set
    float parallaxEffect = 0.5f;  // 0 stays in the world, 1 stays on the screen

private:
    void OnStart() override;
    void OnLateFrame() override;

    Vec2 start;
    Vec2 cameraStart;
};

}  // namespace salita
