#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;
class ManananggalBoss;
class PlayerPickup;

/// What garlic, holy water and the spear have in common. Thrown, it flies straight, then falls, and comes back to the
/// hand by itself; at once, if it meets the Manananggal. A new one floats until it is handled.
class ThrowableItem : public Component {
public:
    Vec2 holdOffset{0, 1};
    float throwSpeed = 16;
    float throwSpawnDistance = 0.4f;
    float straightFlightDuration = 0.45f;
    float fallingGravityScale = 4;
    float upwardForce = 1.5f;  // the upward speed of a throw
    float returnDelay = 0.9f;  // from the throw

    void PickUp(Object* holdPoint, PlayerPickup* pickup);

    /// Refused unless it is in the hand.
    void Throw(Vec2 direction);

    /// Also ends a flight, for good.
    void Drop(Vec2 worldPosition);

    bool IsHeld() const { return isHeld; }
    bool IsInFlight() const { return isInFlight; }

    /// Neither in the hand nor on its way back there.
    bool IsLoose() const { return !isHeld && !flightRoutine; }

protected:
    virtual void Hit(ManananggalBoss& boss) = 0;
    virtual void NotifyReturned(PlayerPickup& hands) = 0;

    bool isInFlight = false;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override { OnTriggerEnter(other); }

    Routine Fly();
    Routine ReturnAfterHit();
    void ReturnToHand();
    void SetPhysics(bool isOn, float gravityScale);

    Ref<Body> body;
    std::vector<Ref<Collider>> itemColliders;
    Ref<Object> cachedHoldPoint;
    Ref<PlayerPickup> ownerPickup;
    bool isHeld = false;
    RoutineHandle flightRoutine;
};

}  // namespace salita
