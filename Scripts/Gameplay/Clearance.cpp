/*
 * Answers questions of free space against the colliders: where a shape fits, whether a point lies
 * in something solid, and where Dude's feet are.
 */
#include "Gameplay/Clearance.h"

#include <algorithm>

#include "Engine/Scene.h"
#include "Gameplay/Layers.h"
#include "Physics/Physics.h"

namespace salita {
namespace {

constexpr float Graze = 0.08f;  // resting on the ground or leaning on a wall is not being in it

}  // namespace

std::optional<Vec2> FindClearSpot(Vec2 start, const Rect& shape, const std::vector<Vec2>& candidates) {
    // The first spot that passes wins, so callers list them by preference.
    for (const Vec2 spot : candidates) {
        const float distance = Distance(start, spot);
        // Rejects a spot that is free itself but lies behind ground. A spot within Graze of the
        // start needs no ray.
        if (distance > Graze && Physics::RayCast(start, spot - start, distance, Layer::Ground)) continue;
        if (Physics::OverlapBox(shape.Grown(-Graze).Moved(spot), Layer::Ground).empty()) return spot;
    }
    return std::nullopt;
}

bool IsInsideSolid(Vec2 point, LayerMask layers) {
    const auto colliders = Physics::OverlapPoint(point, layers);
    return std::any_of(colliders.begin(), colliders.end(),
                       [](const Collider* collider) { return !collider->isTrigger && !collider->isOneWay; });
}

std::optional<Vec2> AtDudesFeet(float standingHeight) {
    const Object* dude = FindByTag(PlayerTag);
    const auto* his = dude ? dude->Get<Collider>() : nullptr;
    if (!his) return std::nullopt;
    // The middle of his lower edge, raised by standingHeight: feet at 2 and a height of 0.5 give
    // 2.5.
    return his->Bounds().At({0.5f, 0}) + Vec2{0, standingHeight};
}

}  // namespace salita
