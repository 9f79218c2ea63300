#pragma once

#include "Gameplay/Items/TakenByTouch.h"
#include "Physics/Body.h"

namespace salita {

/// Wings that Dude puts on by touching them, and flies with.
class WingsItem : public TakenByTouch {
public:
    float pickupCooldownAfterDrop = 0.25f;  // game seconds

    void Equip(Object* holdPoint);
    void Drop(Vec2 worldPosition);
    bool IsEquipped() const { return isEquipped; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    Ref<Body> body;
    Ref<Collider> itemCollider;
    bool isEquipped = false;
    double nextPickupTime = 0;
    Vec2 originalScale{1, 1};  // from before they were put on: worn, they are mirrored with Dude
};

}  // namespace salita
