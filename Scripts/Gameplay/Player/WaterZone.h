#pragma once

#include "Engine/Component.h"

namespace salita {

/// Makes its trigger area water to swim in.
class WaterZone : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace salita
