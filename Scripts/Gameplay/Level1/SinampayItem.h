#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;

/// A piece of laundry on the line, which a held tool knocks down and Dude picks up by bumping into it.
class SinampayItem : public Component {
public:
    float fallGravity = 1;
    float pickupDelay = 0.2f;  // game seconds after the fall begins

    void FallDown();
    void PickUp(Object& holdPoint);

private:
    void OnCreate() override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override { OnCollisionEnter(other); }

    Ref<Body> body;
    Ref<Collider> itemCollider;
    bool hasFallen = false;
    bool isCarried = false;
    double canPickupTime = 0;
};

}  // namespace salita
