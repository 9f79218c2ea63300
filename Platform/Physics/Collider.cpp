/*
 * Works out a collider's shape in the frame of its body, or of the world, and keeps a Box2D
 * fixture in step with it. Place gathers the present settings into a recipe and rebuilds the shape
 * when that differs from the last one; the frame and bounds it leaves in `placed` serve the
 * trigger tests and queries of PhysicsWorld. RemoveFixture undoes it, and the next Place builds
 * anew.
 */
#include "Physics/Collider.h"

#include <algorithm>

#include "Physics/Body.h"
#include "Physics/Box2d.h"
#include "Physics/PhysicsWorld.h"

namespace salita {
namespace {

constexpr float Negligible = 1e-4f;
constexpr float LeastHalfSize = 0.02f;  // Box2D refuses a polygon whose corners nearly coincide

/// The pose of `object` in the unscaled frame of the body on `bodyObject`. Built from local poses, so that it does not
/// change, even by rounding, while the body moves.
Pose PoseWithin(const Object& object, const Object& bodyObject) {
    // A Box2D body has a position and a turn but no scale, so the scale alone is kept here.
    // `bodyObject` must be `object` or one of its ancestors, or the climb runs past the root.
    if (&object == &bodyObject) return {.scale = object.WorldPose().scale};
    return PoseWithin(*object.Parent(), bodyObject).ToOuter(object.local);
}

}  // namespace

bool Collider::Placed::Recipe::Matches(const Recipe& other) const {
    return body == other.body && isRound == other.isRound && isTrigger == other.isTrigger && layer == other.layer &&
           touches == other.touches && cornerCut == other.cornerCut &&
           std::abs(pose.rotation - other.pose.rotation) < Negligible &&
           (pose.position - other.pose.position).SquaredLength() < Negligible * Negligible &&
           (size - other.size).SquaredLength() < Negligible * Negligible;
}

void Collider::Placed::BuildShape() {
    const Vec2 half{std::max(recipe.size.x / 2, LeastHalfSize), std::max(recipe.size.y / 2, LeastHalfSize)};
    // At least LeastHalfSize of each half side survives the bevel. A 1 by 1 box with a cut of 0.1
    // gets corners at (0.4, 0.5) and (0.5, 0.4) in its first quarter, eight in all, the most a
    // Box2D polygon takes by default.
    const float cut = std::min({recipe.cornerCut, half.x - LeastHalfSize, half.y - LeastHalfSize});
    circle.m_p = ToBox2d(recipe.pose.position);
    circle.m_radius = half.x;
    if (cut < LeastHalfSize) return polygon.SetAsBox(half.x, half.y, circle.m_p, ToRadians(recipe.pose.rotation));

    std::vector<b2Vec2> corners;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (const Vec2 inset : {Vec2{cut, 0}, Vec2{0, cut}}) {
            corners.push_back(ToBox2d(recipe.pose.position + ((half - inset) * side).Rotated(recipe.pose.rotation)));
        }
    }
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
}

Collider::Collider() : placed(std::make_unique<Placed>()) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Body* Collider::AttachedBody() const {
    return GetInParents<Body>();
}

Pose Collider::WorldPose() const {
    return Owner().WorldPose().ToOuter(Pose{offset});
}

Rect Collider::Bounds() const {
    return WorldPose().Enclose(Rect::Around({}, isRound ? Vec2{size.x, size.x} : size));
}

bool Collider::Contains(Vec2 worldPoint) const {
    const Vec2 point = WorldPose().ToInner(worldPoint);
    return isRound ? point.Length() <= size.x / 2 : Rect::Around({}, size).Contains(point);
}

bool Collider::IsSimulated() const {
    return placed->isBuilt && (!placed->recipe.body || placed->recipe.body->simulated);
}

void Collider::RemoveFixture() {
    placed->isBuilt = false;
    if (b2Fixture* fixture = std::exchange(placed->fixture, nullptr)) {
        fixture->GetBody()->DestroyFixture(fixture);
        // DestroyFixture recomputes the body's mass from the fixtures that remain.
        if (placed->recipe.body) placed->recipe.body->ResetMass();
    }
}

void Collider::Place() {
    Body* body = AttachedBody();
    if (body && !body->handle) return RemoveFixture();

    const Pose pose = body ? PoseWithin(Owner(), body->Owner()).ToOuter(Pose{offset}) : WorldPose();
    // A mirrored object has a negative scale: width 2 at scale -1.5 must still give 3.
    const Placed::Recipe recipe{body, pose, (size * pose.scale).Abs(), cornerCut, isRound, isTrigger, layer, touches};
    const bool isUnchanged = placed->isBuilt && placed->recipe.Matches(recipe);
    // Without a body the recipe holds the world pose, so the old frame and bounds still fit. With
    // one, the body may have moved under an unchanged recipe, and both are worked out again below.
    if (isUnchanged && !body) return;

    b2Body& holder = body ? *body->handle : PhysicsWorld::Current().Ground();
    if (!isUnchanged) {
        RemoveFixture();
        placed->recipe = recipe;
        placed->isBuilt = true;
        placed->BuildShape();
    }
    if (!isTrigger && !placed->fixture) {
        b2FixtureDef definition;
        definition.shape = &placed->Shape();
        definition.friction = friction;
        definition.filter.categoryBits = layer;
        definition.filter.maskBits = touches;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        // The density is left at 0, so the new fixture does not disturb the mass that ResetMass
        // set.
        placed->fixture = holder.CreateFixture(&definition);
    }
    placed->frame = holder.GetTransform();
    b2AABB box;
    placed->Shape().ComputeAABB(&box, placed->frame, 0);
    placed->bounds = {FromBox2d(box.lowerBound), FromBox2d(box.upperBound)};
}

}  // namespace salita
