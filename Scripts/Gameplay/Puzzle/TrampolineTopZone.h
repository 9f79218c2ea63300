#pragma once

#include <map>

#include "Engine/Component.h"

namespace salita {

/// The springy top of a trampoline: it throws Dude high, and jiggles loose tools.
class TrampolineTopZone : public Component {
public:
    float jumpMultiplier = 2;
    float toolBounceForce = 0.1f;
    float toolBounceCooldown = 0.15f;  // game seconds

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    void TryBounceTool(const Collider& other);

    std::map<int, double> lastToolBounceTimes;  // by the id of the body's object
};

}  // namespace salita
