#pragma once

#include "Engine/Component.h"

namespace salita {

/// Makes its trigger area climbable.
class Stairs : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }  // he may have left other stairs meanwhile
    void OnTriggerExit(Collider& other) override;
};

}  // namespace salita
