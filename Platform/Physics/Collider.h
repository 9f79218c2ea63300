#pragma once

#include <cstdint>

#include "Engine/Component.h"

namespace salita {

class Body;

/// A set of collision layers, one bit each. The game names them.
using LayerMask = std::uint16_t;
constexpr LayerMask DefaultLayer = 1;
constexpr LayerMask AllLayers = 0xFFFF;

/// An object's outline: solid, or a trigger area that only reports who is in it. It joins the nearest body at or above
/// its object and follows the object's pose and scale. Two colliders meet only if at least one has a body.
class Collider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset;
    float cornerCut = 0;   // bevels a box, so that it glides over seams
    bool isRound = false;  // a circle as wide as `size`
    bool isTrigger = false;
    bool isOneWay = false;  // solid only for what comes down on its top
    float friction = 0.6f;

    /// Two colliders meet, as solids or as triggers, only when each `touches` the other's `layer`.
    LayerMask layer = DefaultLayer;
    LayerMask touches = AllLayers;

    Collider();
    ~Collider() override;

    Body* AttachedBody() const;

    /// These two are true to the object's pose now, whether or not the collider is in the simulation.
    Rect Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    bool CanMeet(const Collider& other) const { return (layer & other.touches) && (other.layer & touches); }

private:
    friend class PhysicsWorld;
    struct Placed;

    void OnEnable() override;
    void OnDisable() override;

    Pose WorldPose() const;
    void Place();
    void RemoveFixture();
    bool IsSimulated() const;

    std::unique_ptr<Placed> placed;
};

}  // namespace salita
