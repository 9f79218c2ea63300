/*
 * Copies a body's settings into Box2D before a step and the result back out after it. PhysicsWorld
 * calls Push for its bodies before it places colliders, and Pull after the step; both need the
 * handle that Add creates in OnEnable. `knownPose` links the two: it tells a move by the
 * simulation from a move by anything else.
 */
#include "Physics/Body.h"

#include "Physics/Box2d.h"
#include "Physics/PhysicsWorld.h"

namespace salita {

void Body::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    Owner().drawShift = {};
}

void Body::ResetMass() {
    const b2MassData mass{1, {0, 0}, 0.2f};
    handle->SetMassData(&mass);
}

void Body::Push() {
    isCarried = Owner().Parent() && Owner().Parent()->GetInParents<Body>();

    const Pose pose = Owner().WorldPose();
    if (pose.position != knownPose.position || pose.rotation != knownPose.rotation) {
        handle->SetTransform(ToBox2d(pose.position), ToRadians(pose.rotation));
        knownPose = pose;
    }
    const b2BodyType wantedType = type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    if (handle->GetType() != wantedType || handle->IsFixedRotation() != freezeRotation) {
        handle->SetType(wantedType);
        handle->SetFixedRotation(freezeRotation);
        // Both setters above make Box2D work out the mass from the fixtures again, so the fixed
        // mass of 1 has to be put back.
        ResetMass();
    }
    handle->SetEnabled(simulated && !isCarried);
    handle->SetGravityScale(gravityScale);
    handle->SetLinearVelocity(ToBox2d(velocity));
    handle->SetAngularVelocity(freezeRotation ? 0 : ToRadians(spin));
}

void Body::Pull() {
    lastMove = {};
    if (!handle->IsEnabled()) return;

    velocity = FromBox2d(handle->GetLinearVelocity());
    spin = ToDegrees(handle->GetAngularVelocity());
    lastMove = FromBox2d(handle->GetPosition()) - knownPose.position;
    Owner().SetPosition(FromBox2d(handle->GetPosition()));
    if (!freezeRotation) Owner().SetRotation(ToDegrees(handle->GetAngle()));
    // Read back from the object rather than from Box2D, so that rounding in the conversion does
    // not look like an outside move to the next Push.
    knownPose = Owner().WorldPose();
}

void SetSimulated(Body* body, Collider* collider, bool value) {
    if (body) {
        body->Stop();
        body->simulated = value;
    }
    if (collider) collider->SetEnabled(value);
}

}  // namespace salita
