#pragma once

#include <cmath>

#include "Engine/Component.h"
#include "Physics/Collider.h"

namespace salita {

/// Eases the camera after its target, within bounds. It holds still while the game is paused.
class CameraFollow : public Component {
public:
    Ref<Object> target;
    float smoothSpeed = 5;  // shares of the gap per second
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    Vec2 offset;

    /// With `framesFeetAt`, in place of `offset.y`: the target's feet show that far above the screen's bottom (in world
    /// units) whatever the screen's shape, so that a taller screen shows more above them. Never lower than
    /// `lowestFloor`.
    float framesFeetAt = 0;
    float lowestFloor = -INFINITY;

    /// Where the target stands on a step above a floor that lies within `floorReach` on either side and no deeper than
    /// `floorDepth` below its feet, the camera frames it as if it stood on the lowest such floor, so that what stands
    /// there keeps its place on the screen. Higher up, it sinks by as much as lets that floor show `floorDrop` lower
    /// than the target's own would, by `sinkLimit` at most. No `floorLayers`, no sinking.
    LayerMask floorLayers = 0;
    float floorReach = 0;
    float floorDepth = 0;
    float floorDrop = 0;
    float sinkLimit = 0;
    float targetHalfHeight = 0;  // from its position to its feet

    /// Where the camera is heading. Needs a target.
    Vec2 WantedPosition() const;

private:
    void OnLateFrame() override;
    float FloorToFrame(Vec2 feet) const;
};

}  // namespace salita
