#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;

/// What typed things do to each other: a tool bounces off a trampoline, and wings stick to either as a picture.
class ObjectInteractionHandler : public Component {
public:
    enum class SpawnedObjectType { Tool, Wings, Trampoline, Bird };

    SpawnedObjectType objectType = SpawnedObjectType::Tool;
    Ref<Body> body;
    float trampolineBounceForce = 4;
    Ref<Object> wingsAttachPoint;
    Vec2 attachedWingsLocalPosition;
    Vec2 attachedWingsLocalScale{1, 1};

    /// Only when it is loose.
    void BounceFromTrampoline();

    bool CanAcceptWings() const;

    /// Copies the wings' picture onto this object, and uses the wings up.
    void AttachWingsFrom(ObjectInteractionHandler& wingsSource);
    void ConsumeObject() { Owner().Destroy(); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override { OnTriggerEnter(other); }

    bool hasAttachedWings = false;
};

namespace ObjectInteractionResolver {

/// Decides what the meeting of two typed things does. Their order does not matter.
void Resolve(ObjectInteractionHandler& a, ObjectInteractionHandler& b);

}  // namespace ObjectInteractionResolver

}  // namespace salita
