#pragma once

#include <optional>
#include <vector>

#include "Engine/Math.h"
#include "Physics/Collider.h"

namespace salita {

/// The first of the `candidates` that can be reached from `start` in a straight line, and where `shape` (around the
/// candidate) lies clear of ground, walls and gates.
std::optional<Vec2> FindClearSpot(Vec2 start, const Rect& shape, const std::vector<Vec2>& candidates);

/// Inside something of `layers` that nothing passes, which a one-way floor is not.
bool IsInsideSolid(Vec2 point, LayerMask layers);

/// Where a thing whose centre is `standingHeight` above its underside stands at Dude's feet, if he is about.
std::optional<Vec2> AtDudesFeet(float standingHeight);

}  // namespace salita
