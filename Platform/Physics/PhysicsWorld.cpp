/*
 * Runs the simulation and the tests that are not left to Box2D. A step pushes bodies and places
 * colliders, lets Box2D move them, pulls the results back and then reports contacts: solid ones
 * from Box2D, triggers from a pass over the placed colliders. Queries place colliders in the same
 * way first, so they see objects where they stand now.
 */
#include "Physics/PhysicsWorld.h"

#include "Engine/Time.h"
#include "Physics/Box2d.h"

namespace salita {
namespace {

constexpr float Gravity = 9.81f;
constexpr float OneWayTolerance = 0.15f;  // how far below a one-way top something may be and still be lifted onto it

}  // namespace

/// Lets things through a one-way collider unless they were above it when the step began.
class PhysicsWorld::OneWayRule : public b2ContactListener {
    static bool LetsThrough(b2Fixture* platform, b2Fixture* other) {
        const Collider& own = ColliderOf(platform);
        // A one-way platform with its top at 2 lets through whatever has its bottom below 1.85.
        // The bounds date from PlaceColliders before the step, so the answer holds for the whole
        // step.
        return own.isOneWay && ColliderOf(other).placed->bounds.min.y < own.placed->bounds.max.y - OneWayTolerance;
    }

    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Box2D disables a contact for the current step only, so this is asked again in the next
        // one. FindTouching skips disabled contacts, and no collision is reported.
        if (LetsThrough(a, b) || LetsThrough(b, a)) contact->SetEnabled(false);
    }
};

PhysicsWorld::PhysicsWorld()
    : oneWayRule(std::make_unique<OneWayRule>()), world(std::make_unique<b2World>(b2Vec2(0, -Gravity))) {
    world->SetContactListener(oneWayRule.get());
    world->SetAllowSleeping(false);  // there are few bodies, and the floor under any of them can be dragged away
    const b2BodyDef definition;
    ground = world->CreateBody(&definition);
}

// Members go in reverse order of declaration, so the world is gone before the listener it points
// to.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Body& body) {
    const b2BodyDef definition;
    body.handle = world->CreateBody(&definition);
    body.knownPose = {};
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    for (Collider* collider : colliders) {
        // DestroyBody frees the body's fixtures as well, so the colliders must let go of theirs
        // while the handle is still valid.
        if (collider->placed->recipe.body == &body) collider->RemoveFixture();
    }
    world->DestroyBody(std::exchange(body.handle, nullptr));
    std::erase(bodies, &body);
}

void PhysicsWorld::Add(Collider& collider) {
    colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    collider.RemoveFixture();
    std::erase(colliders, &collider);
    contacts.EndAllOf(collider);
}

std::vector<Collider*> PhysicsWorld::PlaceColliders(LayerMask layers) {
    // Bodies go first, because Place reads their transforms.
    for (Body* body : bodies) body->Push();
    std::vector<Collider*> simulated;
    for (Collider* collider : colliders) {
        if (!(collider->layer & layers)) continue;
        collider->Place();
        if (collider->IsSimulated()) simulated.push_back(collider);
    }
    return simulated;
}

void PhysicsWorld::Step() {
    PlaceColliders(AllLayers);
    world->Step(Time::PhysicsStep, 8, 3);
    for (Body* body : bodies) body->Pull();
    contacts.Update(FindTouching());
}

std::vector<Contacts::Pair> PhysicsWorld::FindTouching() {
    std::vector<Contacts::Pair> touching;
    // Read before PlaceColliders runs below: a collider that is rebuilt there loses its Box2D
    // contacts.
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        touching.push_back({&ColliderOf(contact->GetFixtureA()), &ColliderOf(contact->GetFixtureB()), false});
    }

    const auto simulated = PlaceColliders(AllLayers);
    for (std::size_t i = 0; i < simulated.size(); ++i) {
        Collider& mover = *simulated[i];
        const Collider::Placed& own = *mover.placed;
        if (!own.recipe.body) continue;
        for (std::size_t j = 0; j < simulated.size(); ++j) {
            Collider& other = *simulated[j];
            const Collider::Placed& theirs = *other.placed;
            if (!own.bounds.Overlaps(theirs.bounds)) continue;
            // Two colliders with bodies meet twice in these loops: 2 and 5 are taken at i = 2 and
            // skipped at i = 5. One without a body is never the mover, so it has to be taken
            // whatever its index.
            if (theirs.recipe.body && (j < i || theirs.recipe.body == own.recipe.body)) continue;
            if ((mover.isTrigger || other.isTrigger) && mover.CanMeet(other) &&
                own.Overlaps(theirs.Shape(), theirs.frame)) {
                touching.push_back({&mover, &other, true});
            }
        }
    }
    return touching;
}

void PhysicsWorld::Smooth(float share) {
    // After a move of 4, a share of 0.25 gives a shift of -3, which is a quarter of the way from
    // the old place to the new.
    for (Body* body : bodies) body->Owner().drawShift = body->lastMove * (Clamp01(share) - 1);
}

std::vector<Collider*> PhysicsWorld::Overlapping(const b2Shape& shape, LayerMask layers) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    const Rect bounds{FromBox2d(box.lowerBound), FromBox2d(box.upperBound)};

    auto found = PlaceColliders(layers);
    std::erase_if(found, [&](const Collider* collider) {
        return !collider->placed->bounds.Overlaps(bounds) || !collider->placed->Overlaps(shape, identity);
    });
    return found;
}

std::vector<Physics::RayHit> PhysicsWorld::Cast(Vec2 origin, Vec2 travel, LayerMask layers) {
    std::vector<Physics::RayHit> hits;
    const b2RayCastInput ray{ToBox2d(origin), ToBox2d(origin + travel), 1};
    for (Collider* collider : PlaceColliders(layers)) {
        const Collider::Placed& placed = *collider->placed;
        b2RayCastOutput hit{{0, 0}, 0};
        // From inside a shape Box2D's polygon ray cast reports nothing, so the start point is
        // tested first; the fraction then stays 0 and the hit lies at the origin.
        if (placed.Shape().TestPoint(placed.frame, ray.p1) || placed.Shape().RayCast(&hit, ray, placed.frame, 0)) {
            hits.push_back({collider, origin + travel * hit.fraction, travel.Length() * hit.fraction});
        }
    }
    return hits;
}

}  // namespace salita
