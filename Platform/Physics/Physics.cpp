/*
 * Answers ray and overlap questions by building a Box2D shape or a travel vector and passing it to
 * PhysicsWorld, which places the colliders before it tests them. RayCast and OverlapPoint are
 * special cases of RayCastAll and OverlapCircle.
 */
#include "Physics/Physics.h"

#include <algorithm>

#include "Physics/Box2d.h"
#include "Physics/PhysicsWorld.h"

namespace salita::Physics {

std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    auto hits = PhysicsWorld::Current().Cast(origin, direction.Normalized() * length, layers);
    // Hits at equal distance, such as several colliders around the ray's start, keep the order in
    // which the world lists them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const auto hits = RayCastAll(origin, direction, length, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(centre);
    circle.m_radius = radius;
    return PhysicsWorld::Current().Overlapping(circle, layers);
}

std::vector<Collider*> OverlapBox(const Rect& box, LayerMask layers) {
    b2PolygonShape polygon;
    // Box2D wants half sizes: a box 4 wide and 2 high is passed as 2 and 1.
    polygon.SetAsBox(box.Size().x / 2, box.Size().y / 2, ToBox2d(box.Centre()), 0);
    return PhysicsWorld::Current().Overlapping(polygon, layers);
}

}  // namespace salita::Physics
