#include "Gameplay/Clearance.h"

#include "Gameplay/Layers.h"
#include "Physics/Physics.h"

namespace salita {
namespace {

constexpr float Graze = 0.08f;  // resting on the ground or leaning on a wall is not being in it

}  // namespace

std::optional<Vec2> FindClearSpot(Vec2 start, const Rect& shape, const std::vector<Vec2>& candidates) {
    for (const Vec2 spot : candidates) {
        const float distance = Distance(start, spot);
        if (distance > Graze && Physics::RayCast(start, spot - start, distance, Layer::Ground)) continue;
        if (Physics::OverlapBox(shape.Grown(-Graze).Moved(spot), Layer::Ground).empty()) return spot;
    }
    return std::nullopt;
}

}  // namespace salita
