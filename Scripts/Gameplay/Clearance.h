#pragma once

#include <optional>
#include <vector>

#include "Engine/Math.h"

namespace salita {

/// The first of the `candidates` that can be reached from `start` in a straight line, and where `shape` (around the
/// candidate) lies clear of ground, walls and gates.
std::optional<Vec2> FindClearSpot(Vec2 start, const Rect& shape, const std::vector<Vec2>& candidates);

}  // namespace salita
