#pragma once

#include "Engine/Component.h"

namespace salita {

/// Makes its object jump for joy, again and again, on real time.
class HopEffect : public Component {
public:
    float height = 30;  // local units
    float hopsPerSecond = 1.3f;

private:
    void OnStart() override;
    void OnFrame() override;

    float ground = 0;
};

}  // namespace salita
