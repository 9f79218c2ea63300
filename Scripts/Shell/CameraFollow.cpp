/*
 * Moves the camera a share of the way towards a clamped aim point in each late frame. The aim
 * starts from the target's drawn pose, and its height is corrected by the floor that nine downward
 * rays find around the feet.
 */
#include "Shell/CameraFollow.h"

#include <cmath>

#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Physics/Physics.h"

namespace salita {

float CameraFollow::FloorToFrame(Vec2 feet) const {
    constexpr int Steps = 4;  // on either side
    // Rays must reach far enough for both rules in the result below: the plain step and the
    // limited sinking.
    const float deepest = std::fmax(floorDepth, sinkLimit + floorDrop);
    float lowest = feet.y;
    for (int step = -Steps; step <= Steps; ++step) {
        const Vec2 from = feet + Vec2{floorReach * static_cast<float>(step) / Steps, 0.1f};
        // Down from just above his feet: a wall or a higher ledge there hides nothing below it.
        const auto hit = Physics::RayCast(from, {0, -1}, deepest + 0.1f, floorLayers);
        // With sinking allowed, a ray that finds no floor counts as the deepest drop.
        if (!hit && sinkLimit > 0) lowest = feet.y - deepest;
        if (hit && hit->distance > 0) lowest = std::fmin(lowest, hit->point.y);
    }
    const float depth = feet.y - lowest;
    // With a depth of 2, a drop of 1 and a limit of 3, a floor 1.5 below lowers the frame by 1.5,
    // and one 4 below lowers it by 3.
    return feet.y - std::fmax(std::fmin(depth, floorDepth), std::fmin(depth - floorDrop, sinkLimit));
}

Vec2 CameraFollow::WantedPosition() const {
    const Vec2 position = target->DrawnPose().position;
    Vec2 aim = position + offset;
    const Vec2 feet = position - Vec2{0, targetHalfHeight};
    const float floor = floorLayers ? FloorToFrame(feet) : feet.y;
    if (framesFeetAt > 0) {
        const Vec2 view = Screen::Current().Canvas().Size() / Screen::PixelsPerUnit;
        // The position is the view's centre: for a floor at 0, a view 10 high and feet framed at
        // 2, it aims at 3, which puts the bottom edge at -2.
        aim.y = std::fmax(floor, lowestFloor) + view.y / 2 - framesFeetAt;
    } else {
        aim.y -= feet.y - floor;
    }
    return {Clamp(aim.x, minX, maxX), Clamp(aim.y, minY, maxY)};
}

void CameraFollow::OnLateFrame() {
    if (target) Owner().SetPosition(Lerp(Position(), WantedPosition(), smoothSpeed * Time::Delta()));
}

}  // namespace salita
