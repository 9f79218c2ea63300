/*
 * Lets two touching objects act on each other. Trigger and collision contacts both arrive in
 * OnTriggerEnter, which passes the pair to the resolver from one side only, so that a contact is
 * not handled twice. The resolver picks by type either wings that stick or a tool that bounces,
 * and the handler methods check their own conditions again before they change anything.
 */
#include "Gameplay/Puzzle/ObjectInteractionHandler.h"

#include "Core/Log.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Physics.h"

namespace salita {

void ObjectInteractionResolver::Resolve(ObjectInteractionHandler& a, ObjectInteractionHandler& b) {
    using enum ObjectInteractionHandler::SpawnedObjectType;
    // Tries the pair both ways round and stops at the first match. For a tool and wings the first
    // pass finds nothing, and the second, with the wings as one, attaches them.
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (one->objectType == Wings && other->CanAcceptWings()) return other->AttachWingsFrom(*one);
        if (one->objectType == Tool && other->objectType == Trampoline) return one->BounceFromTrampoline();
    }
}

void ObjectInteractionHandler::OnTriggerEnter(Collider& other) {
    // Both sides hear of the contact; the older one acts for the pair.
    auto* handler = other.GetInParents<ObjectInteractionHandler>();
    if (handler && handler->Owner().Id() > Owner().Id()) ObjectInteractionResolver::Resolve(*this, *handler);
}

void ObjectInteractionHandler::BounceFromTrampoline() {
    if (!body || Owner().Parent() || !body->simulated) return;
    body->type = BodyType::Dynamic;
    // Dropping the fall speed first gives the same bounce from any height; sideways speed is kept.
    body->velocity.y = 0;
    body->AddImpulse({0, trampolineBounceForce});
}

bool ObjectInteractionHandler::CanAcceptWings() const {
    if (Owner().Parent()) return false;  // a tool in Dude's hand would snatch every pair that he typed for himself
    return !hasAttachedWings && (objectType == SpawnedObjectType::Tool || objectType == SpawnedObjectType::Trampoline);
}

void ObjectInteractionHandler::AttachWingsFrom(ObjectInteractionHandler& wingsSource) {
    if (!CanAcceptWings() || wingsSource.objectType != SpawnedObjectType::Wings) return;
    if (!wingsAttachPoint) return Log::Warning("{}: wingsAttachPoint is not assigned.", Name());
    const auto* wings = wingsSource.GetInChildren<SpriteRenderer>(Search::Everything);
    if (!wings) return;
    // Looked up before the new child exists, or an object without a sprite could find the copied
    // picture as its own.
    const auto* own = GetInChildren<SpriteRenderer>(Search::Everything);

    Object& visual = wingsAttachPoint->AddChild("AttachedWingsVisual", attachedWingsLocalPosition);
    visual.local.scale = attachedWingsLocalScale;
    auto& picture = visual.Add<SpriteRenderer>();
    picture.sprite = wings->sprite;
    picture.color = wings->color;
    picture.sortingLayer = (own ? own : wings)->sortingLayer;
    // One step above the object's own sprite, so that the wings are drawn over it; without one,
    // the wings' own order is the base.
    picture.sortingOrder = (own ? own : wings)->sortingOrder + 1;
    hasAttachedWings = true;
    // Comes last, since the sprite and colour are read from the source above.
    wingsSource.ConsumeObject();
}

}  // namespace salita
