#pragma once

#include "Engine/Component.h"

namespace salita {

/// Glides its object some way, lets it rest, and starts over: a gesture shown again and again. It runs on real time.
class GlideLoopEffect : public Component {
public:
    Vec2 distance;  // local units
    float glideSeconds = 1.4f;
    float restSeconds = 0.7f;  // at either end

private:
    void OnCreate() override { start = Owner().local.position; }
    void OnEnable() override { elapsed = 0; }
    void OnFrame() override;

    Vec2 start;
    float elapsed = 0;
};

}  // namespace salita
