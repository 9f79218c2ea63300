#pragma once

#include <optional>
#include <vector>

#include "Physics/Body.h"
#include "Physics/Collider.h"

/// Questions about the colliders that are in the simulation, triggers included, as their objects stand now.
namespace salita::Physics {

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

/// Nearest first. A ray that starts inside a collider hits it at its start.
std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers = AllLayers);
std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers = AllLayers);

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = AllLayers);
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = AllLayers);
std::vector<Collider*> OverlapBox(const Rect& box, LayerMask layers = AllLayers);

}  // namespace salita::Physics
