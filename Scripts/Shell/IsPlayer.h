#pragma once

namespace salita {

class Collider;

/// Whether the collider's own object, its body's object or the topmost object above it has the player's tag.
bool IsPlayer(const Collider& collider);

}  // namespace salita
