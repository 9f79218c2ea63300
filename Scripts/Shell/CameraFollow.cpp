#include "Shell/CameraFollow.h"

#include "Engine/Time.h"

namespace salita {

Vec2 CameraFollow::WantedPosition() const {
    const Vec2 aim = target->DrawnPose().position + offset;
    return {Clamp(aim.x, minX, maxX), Clamp(aim.y, minY, maxY)};
}

void CameraFollow::OnLateFrame() {
    if (target) Owner().SetPosition(Lerp(Position(), WantedPosition(), smoothSpeed * Time::Delta()));
}

}  // namespace salita
