#pragma once

#include "Engine/Component.h"

class b2Body;

namespace salita {

enum class BodyType { Dynamic, Kinematic };

/// Moves its object under physics. Set the fields, or move the object itself, at any time: the next step takes over.
///
/// A body under another body is carried: it follows its object, still enters triggers, and pushes nothing.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    bool freezeRotation = false;
    bool simulated = true;  // when off, its colliders are out of the simulation too
    Vec2 velocity;          // units per second
    float spin = 0;         // degrees per second

    /// Every body weighs 1, so this is a change of velocity.
    void AddImpulse(Vec2 impulse) { velocity += impulse; }

    void Stop() {
        velocity = {};
        spin = 0;
    }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Push();
    void Pull();
    void ResetMass();

    b2Body* handle = nullptr;
    Pose knownPose;  // what the simulation believes
    Vec2 lastMove;
    bool isCarried = false;
};

/// Stops a body and puts it into the simulation or takes it out, with a collider. Skips whichever is missing.
void SetSimulated(Body* body, Collider* collider, bool value);

}  // namespace salita
