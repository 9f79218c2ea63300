#include "Shell/CameraFollow.h"

#include <cmath>

#include "Engine/Screen.h"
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
    const Vec2 feet = position - Vec2{0, targetHalfHeight};
    const float floor = floorLayers ? LowestFloorInSight(feet) : feet.y;
    if (framesFeetAt > 0) {
        const float view = Screen::Current().Canvas().Size().y / Screen::PixelsPerUnit;
        aim.y = std::fmax(floor, lowestFloor) + view / 2 - framesFeetAt;
    } else {
        aim.y -= feet.y - floor;
    }
    return {Clamp(aim.x, minX, maxX), Clamp(aim.y, minY, maxY)};
}

void CameraFollow::OnLateFrame() {
    if (target) Owner().SetPosition(Lerp(Position(), WantedPosition(), smoothSpeed * Time::Delta()));
}

}  // namespace salita
