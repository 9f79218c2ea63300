/*
 * Accepts a tag on the collider, its body or its topmost object; without a body, the middle test
 * is skipped.
 */
#include "Shell/PlayerTest.h"

#include "Gameplay/Layers.h"
#include "Physics/Body.h"

namespace salita {

bool BelongsToPlayer(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return collider.HasTag(PlayerTag) || (body && body->HasTag(PlayerTag)) || collider.Owner().Root().tag == PlayerTag;
}

}  // namespace salita
