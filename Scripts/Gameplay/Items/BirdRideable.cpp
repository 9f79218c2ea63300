/*
 * Lets Dude ride a bird that hangs in the air without gravity. A touch asks his hands for the
 * ride, Mount finds the bird a clear place and takes the rider, and each physics step then turns
 * the stored steering into velocity. DismountRider undoes this in turn and keeps the bird from
 * being boarded again until Dude has stepped away.
 */
#include "Gameplay/Items/BirdRideable.h"

#include "Core/Log.h"
#include "Gameplay/Clearance.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Physics.h"

namespace salita {
namespace {

/// The solid shape of an object, around its position.
Rect HullOf(const Object& object) {
    // Triggers are passed over, since they block nothing. Taking away the position makes the
    // rectangle relative, so it can be tried at any candidate spot.
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (!collider->isTrigger) return collider->Bounds().Moved(-object.Position());
    }
    return Rect::Around({}, {0.5f, 0.5f});
}

/// `wanted`, then places ever further from `centre`.
std::vector<Vec2> SpotsAround(Vec2 wanted, Vec2 centre) {
    std::vector spots{wanted};
    // Around (2, 1) this gives (2, 1), (2.4, 1), (1.6, 1), (2.8, 1) and (1.2, 1), then the same
    // row at each other height: 26 spots with `wanted`. The order matters, as the first clear one
    // is taken.
    for (const float up : {0.0f, 0.3f, 0.6f, -0.6f, -1.3f}) {
        for (const float across : {0.0f, 0.4f, -0.4f, 0.8f, -0.8f}) spots.push_back(centre + Vec2{across, up});
    }
    return spots;
}

}  // namespace

void BirdRideable::OnCreate() {
    body = Get<Body>();
    if (!birdRenderer) birdRenderer = GetInChildren<SpriteRenderer>();
    if (mountPoint) defaultMountPointLocalPos = mountPoint->local.position;
    if (!body) return;
    body->gravityScale = 0;
    body->freezeRotation = true;
}

void BirdRideable::OnTriggerEnter(Collider& other) {
    if (PlayerPickup* hands = HandsOf(other); hands && !IsMounted()) hands->TryRideBird(this);
}

bool BirdRideable::Mount(PlayerPickup* rider) {
    // The move comes last in the test, so a refused rider never shifts the bird.
    if (!rider || IsMounted() || !TryMoveClearNear(rider->Position())) return false;
    currentRider = rider;
    return true;
}

bool BirdRideable::TryMoveClearNear(Vec2 riderPosition) {
    // The bird's own position is tried first, so it stays put if it already fits there and the
    // rider has a straight way to it.
    const auto spot = FindClearSpot(riderPosition, HullOf(Owner()), SpotsAround(Position(), riderPosition));
    if (spot) Owner().SetPosition(*spot);
    return spot.has_value();
}

void BirdRideable::OnPhysicsStep() {
    if (!IsMounted() || !body) return;
    body->velocity = {horizontalInput * horizontalSpeed, verticalInput * verticalSpeed};
    // Without sideways input it keeps its facing. Facing right with input -0.5, it goes on to turn
    // left.
    if (horizontalInput == 0 || facingLeft == (horizontalInput < 0)) return;

    facingLeft = !facingLeft;
    if (birdRenderer) birdRenderer->flipX = facingLeft;
    // Worked out from the position saved at creation, so repeated turns add up to no error: x 0.3
    // becomes -0.3 and then 0.3 again.
    if (mountPoint) mountPoint->local.position = defaultMountPointLocalPos * Vec2{facingLeft ? -1.0f : 1.0f, 1};
}

Vec2 BirdRideable::DismountSpot(const PlayerPickup& rider) const {
    const auto spots = SpotsAround(Position() + dismountOffset, Position());
    // Measured with the rider's shape, not the bird's. If no spot is clear, he gets off where the
    // bird is.
    return FindClearSpot(Position(), HullOf(rider.Owner()), spots).value_or(Position());
}

void BirdRideable::DismountRider() {
    if (!IsMounted()) return;
    // Cleared first, so IsMounted() is already false while the rider finishes getting off.
    PlayerPickup& rider = *std::exchange(currentRider, nullptr);
    horizontalInput = verticalInput = 0;
    rider.FinishBirdDismount(DismountSpot(rider));
    // With no rider, OnPhysicsStep sets no velocity, and without gravity the bird would drift on
    // at its last one.
    if (body) body->Stop();
    WaitForDudeToStepClear();
}

bool BirdRideable::DamageCurrentRider(int damageAmount) {
    if (!IsMounted() || damageAmount <= 0) return false;
    auto* health = currentRider->GetInParents<PlayerHealth>();
    if (!health) {
        Log::Warning("The bird rider does not have PlayerHealth.");
        return false;
    }
    health->TakeDamage(damageAmount);
    return true;
}

}  // namespace salita
