/*
 * Switches a kinematic trigger on when the player mounts and off when he dismounts, by asking his
 * pickup each frame and acting on a change.
 */
#include "Gameplay/Player/MountedPlayerInteractionProxy.h"

#include "Gameplay/Player/PlayerPickup.h"
#include "Physics/Physics.h"

namespace salita {

void MountedPlayerInteractionProxy::OnCreate() {
    proxyCollider = Get<Collider>();
    proxyBody = Get<Body>();
    if (!playerPickup) playerPickup = GetInParents<PlayerPickup>();
    if (proxyCollider) proxyCollider->isTrigger = true;
    if (proxyBody) {
        proxyBody->type = BodyType::Kinematic;
        proxyBody->gravityScale = 0;
        proxyBody->freezeRotation = true;
    }
    // Called outright, since the flag already starts false and OnFrame would see no change to act
    // on.
    SetProxyEnabled(false);
}

void MountedPlayerInteractionProxy::OnFrame() {
    const bool isRiding = playerPickup && playerPickup->IsRidingBird();
    if (isRiding != proxyIsEnabled) SetProxyEnabled(isRiding);
}

void MountedPlayerInteractionProxy::SetProxyEnabled(bool value) {
    proxyIsEnabled = value;
    SetSimulated(proxyBody, proxyCollider, value);
}

}  // namespace salita
