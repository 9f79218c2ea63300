#pragma once

#include "Gameplay/Items/TakenByTouch.h"

namespace salita {

class Body;
class SpriteRenderer;

/// A bird that carries one rider wherever he steers. It never falls, and getting on or off never takes Dude into or
/// through a wall.
class BirdRideable : public TakenByTouch {
public:
    Ref<Object> mountPoint;     // a child; mirrored when the bird turns
    Vec2 dismountOffset{1, 0};  // whichever way it faces
    float horizontalSpeed = 4;
    float verticalSpeed = 4;
    Ref<SpriteRenderer> birdRenderer;  // its first sprite, unless set

    /// Refused when it has a rider, or no room near this one.
    bool Mount(PlayerPickup* rider);
    void DismountRider();
    bool IsMounted() const { return currentRider != nullptr; }
    Object& GetMountPoint() const { return mountPoint ? *mountPoint : Owner(); }

    void SetHorizontal(float value) { horizontalInput = Clamp(value, -1, 1); }
    void SetVertical(float value) { verticalInput = Clamp(value, -1, 1); }

    /// Says whether there was a rider to hand the damage to, who may still shrug it off.
    bool DamageCurrentRider(int damageAmount);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool TryMoveClearNear(Vec2 riderPosition);
    Vec2 DismountSpot(const PlayerPickup& rider) const;

    Ref<Body> body;
    Ref<PlayerPickup> currentRider;
    Vec2 defaultMountPointLocalPos;
    bool facingLeft = false;
    float horizontalInput = 0;
    float verticalInput = 0;
};

}  // namespace salita
