/*
 * Any one of the three tags is enough, so an untagged child collider under a tagged root still
 * counts.
 */
#include "Shell/IsPlayer.h"

#include "Gameplay/Layers.h"
#include "Physics/Body.h"

namespace salita {

bool IsPlayer(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    return collider.HasTag(PlayerTag) || (body && body->HasTag(PlayerTag)) || collider.Owner().Root().tag == PlayerTag;
}

}  // namespace salita
