/*
 * Runs a thrown item's round trip from hand to hand. Throw detaches it and starts Fly, which turns
 * on gravity after the straight stretch and then calls ReturnToHand; a boss hit replaces Fly with
 * the shorter ReturnAfterHit. `flightRoutine` holds whichever of the two is running, so PickUp and
 * Drop can cancel the pending return.
 */
#include "Gameplay/Items/ThrowableItem.h"

#include <algorithm>

#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Physics.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

constexpr float PauseAfterHit = 0.05f;

}  // namespace

void ThrowableItem::OnCreate() {
    body = Get<Body>();
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Search::Everything))
        itemColliders.emplace_back(collider);
    if (!body) return;
    body->gravityScale = 0;
    body->freezeRotation = true;
}

void ThrowableItem::OnLateFrame() {
    if (auto* picture = Get<SpriteRenderer>(); picture && isHeld && ownerPickup)
        picture->flipX = ownerPickup->FacesLeft();
}

// Colliders and body switch together: in the hand the item neither collides nor moves by itself.
void ThrowableItem::SetPhysics(bool isOn, float gravityScale) {
    for (const auto& collider : itemColliders) SetSimulated(body, collider, isOn);
    if (!body) return;
    body->type = isOn ? BodyType::Dynamic : BodyType::Kinematic;
    body->gravityScale = gravityScale;
}

void ThrowableItem::PickUp(Object* holdPoint, PlayerPickup* pickup) {
    if (!holdPoint || !pickup) return;
    cachedHoldPoint = holdPoint;
    ownerPickup = pickup;
    // Without this, a return still pending from an earlier throw could run after the item was
    // already taken up.
    flightRoutine.Stop();
    isHeld = true;
    isInFlight = false;
    SetPhysics(false, 0);
    Owner().AttachTo(*holdPoint, holdOffset);
}

void ThrowableItem::Throw(Vec2 direction) {
    if (!isHeld || isInFlight) return;
    // A direction too short to normalise becomes a throw to the right.
    direction = direction.SquaredLength() > 0.001f ? direction.Normalized() : Vec2{1, 0};
    Owner().DetachAt(Position() + direction * throwSpawnDistance);
    isHeld = false;
    isInFlight = true;
    SetPhysics(true, 0);
    // Only the sideways part of the aim sets the speed: (0.6, 0.8) gives 9.6 across and 1.5 up.
    // The vertical part merely shifts the starting point.
    if (body) body->velocity = {direction.x * throwSpeed, upwardForce};
    AudioManager::PlayThrow();
    flightRoutine = StartRoutine(Fly());
}

Routine ThrowableItem::Fly() {
    co_await Seconds(straightFlightDuration);
    if (body) body->gravityScale = fallingGravityScale;
    // Counts both waits from the throw: 0.9 less 0.45 leaves 0.45. If the straight flight is the
    // longer, it returns right after that.
    co_await Seconds(std::max(0.0f, returnDelay - straightFlightDuration));
    ReturnToHand();
}

void ThrowableItem::OnTriggerEnter(Collider& other) {
    auto* boss = other.GetInParents<ManananggalBoss>();
    // `isInFlight` stays true during the pause after a hit unless Hit clears it, so a further
    // contact can count again and restart the pause.
    if (!isInFlight || !boss) return;
    Hit(*boss);
    flightRoutine.Stop();
    flightRoutine = StartRoutine(ReturnAfterHit());
}

Routine ThrowableItem::ReturnAfterHit() {
    // Takes gravity off again in case the hit came during the fall.
    SetPhysics(true, 0);
    co_await Seconds(PauseAfterHit);
    ReturnToHand();
}

void ThrowableItem::ReturnToHand() {
    if (!cachedHoldPoint || !ownerPickup) return;
    PickUp(cachedHoldPoint, ownerPickup);
    // Told only after PickUp, so the item already counts as held when the hands hear of it.
    NotifyReturned(*ownerPickup);
}

void ThrowableItem::Drop(Vec2 worldPosition) {
    flightRoutine.Stop();
    Owner().DetachAt(worldPosition);
    isHeld = isInFlight = false;
    SetPhysics(true, fallingGravityScale);
}

}  // namespace salita
