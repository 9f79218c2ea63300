#pragma once

#include "Effects/PulseEffect.h"

namespace salita {

/// Makes its object breathe and bob up and down.
class PulseAndFloatEffect : public PulseEffect {
public:
    float floatSpeed = 2;   // radians per second
    float floatAmount = 5;  // local units: pixels on a canvas, whole units in the world

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 originalPosition;
};

}  // namespace salita
