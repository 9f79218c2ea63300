#pragma once

#include "Engine/Component.h"

namespace salita {

/// Makes its object breathe. It runs on real time, so equal settings pulse in step, also through a pause.
class PulseEffect : public Component {
public:
    float pulseSpeed = 4;       // radians per second
    float pulseAmount = 0.08f;  // share of the scale

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Swings between -1 and 1.
    static float Wave(float radiansPerSecond);

private:
    Vec2 originalScale;
};

}  // namespace salita
