#pragma once

#include "Physics/Collider.h"

namespace salita {

/// The collision layers. Trigger zones stay on the default one.
namespace Layer {

constexpr LayerMask Ground = 1 << 1;    // terrain, walls and gates: solid for everything
constexpr LayerMask Platform = 1 << 2;  // roofs, boughs and bridges: stood on, but passed from below
constexpr LayerMask Player = 1 << 3;
constexpr LayerMask Footing = 1 << 4;  // the solid part of a loose thing, which meets nothing but what it lies on
constexpr LayerMask Depths = 1 << 5;   // the bottom of a river or a chasm: solid for a bird alone

constexpr LayerMask Floor = Ground | Platform;

}  // namespace Layer

inline constexpr char PlayerTag[] = "Player";
inline constexpr char SinampayTag[] = "Sinampay";

}  // namespace salita
