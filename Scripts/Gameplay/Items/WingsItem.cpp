/*
 * Attaches wings to Dude on touch and restores them when dropped. A new pickup must pass both a
 * short cooldown and the wait for him to step clear.
 */
#include "Gameplay/Items/WingsItem.h"

#include "Engine/Time.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Collider.h"

namespace salita {

void WingsItem::OnCreate() {
    body = Get<Body>();
    itemCollider = Get<Collider>();
}

void WingsItem::OnTriggerEnter(Collider& other) {
    if (isEquipped || Time::Now() < nextPickupTime) return;
    if (PlayerPickup* hands = HandsOf(other)) hands->TryEquipWings(this);
}

void WingsItem::Equip(Object* holdPoint) {
    if (!holdPoint) return;
    isEquipped = true;
    // Read before attaching, so that Drop can restore the unmirrored scale.
    originalScale = Owner().local.scale;
    SetSimulated(body, itemCollider, false);
    Owner().AttachTo(*holdPoint);
}

void WingsItem::Drop(Vec2 worldPosition) {
    // Unparented first, so that the local values set next are world values.
    Owner().SetParent(nullptr);
    Owner().local = {worldPosition, 0, originalScale};
    isEquipped = false;
    nextPickupTime = Time::Now() + pickupCooldownAfterDrop;
    SetSimulated(body, itemCollider, true);
    WaitForDudeToStepClear();
}

}  // namespace salita
