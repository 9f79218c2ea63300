#pragma once

#include "Core/Service.h"
#include "Physics/Contacts.h"
#include "Physics/Physics.h"

class b2Shape;
class b2World;

namespace salita {

/// The simulation. Box2D moves the bodies and keeps solids apart; triggers and queries are worked out here, because a
/// held tool or a flying stone must enter zones although neither side is dynamic.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Advances by one fixed step, then delivers the contacts.
    void Step();

    /// Has moving objects drawn the given share of the way through their last step.
    void Smooth(float share);

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Holds the colliders that have no body.
    b2Body& Ground() { return *ground; }

    std::vector<Collider*> Overlapping(const b2Shape& shape, LayerMask layers);
    std::vector<Physics::RayHit> Cast(Vec2 origin, Vec2 travel, LayerMask layers);

private:
    class OneWayRule;

    std::vector<Collider*> PlaceColliders(LayerMask layers);
    std::vector<Contacts::Pair> FindTouching();

    std::unique_ptr<OneWayRule> oneWayRule;
    std::unique_ptr<b2World> world;
    b2Body* ground;
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    Contacts contacts;
};

}  // namespace salita
