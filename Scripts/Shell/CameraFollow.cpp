#include "Shell/CameraFollow.h"

#include <cmath>

#include "Engine/Time.h"
#include "Physics/Physics.h"

namespace salita {

float CameraFollow::LowestFloorInSight(Vec2 feet) const {
    constexpr int Steps = 4;  // on either side
    float lowest = feet.y;
    for (int step = -Steps; step <= Steps; ++step) {
        const Vec2 from = feet + Vec2{floorReach * static_cast<float>(step) / Steps, 0.1f};
        // Down from just above his feet: a wall or a higher ledge there hides nothing below it.
        if (const auto hit = Physics::RayCast(from, {0, -1}, floorDepth + 0.1f, floorLayers); hit && hit->distance > 0)
            lowest = std::fmin(lowest, hit->point.y);
    }
    return lowest;
}

Vec2 CameraFollow::WantedPosition() const {
    const Vec2 position = target->DrawnPose().position;
    Vec2 aim = position + offset;
    if (floorLayers) {
        const Vec2 feet = position - Vec2{0, targetHalfHeight};
        aim.y -= feet.y - LowestFloorInSight(feet);
    }
    return {Clamp(aim.x, minX, maxX), Clamp(aim.y, minY, maxY)};
}

void CameraFollow::OnLateFrame() {
    if (target) Owner().SetPosition(Lerp(Position(), WantedPosition(), smoothSpeed * Time::Delta()));
}

}  // namespace salita
