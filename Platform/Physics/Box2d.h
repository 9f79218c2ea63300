#pragma once

// For this folder's source files only.

#include <box2d/box2d.h>

#include "Physics/Collider.h"

namespace salita {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

inline float ToRadians(float degrees) {
    return degrees * Pi / 180;
}

inline float ToDegrees(float radians) {
    return radians * 180 / Pi;
}

inline Collider& ColliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// A collider as the simulation has it: a shape within the frame of its body, or of the world when it has none.
struct Collider::Placed {
    struct Recipe {
        Body* body = nullptr;
        Pose pose;
        Vec2 size;
        float cornerCut = 0;
        bool isRound = false;
        bool isTrigger = false;
        LayerMask layer = 0;
        LayerMask touches = 0;

        bool Matches(const Recipe& other) const;
    };

    Recipe recipe;
    bool isBuilt = false;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Transform frame;
    Rect bounds;
    b2Fixture* fixture = nullptr;  // solid colliders only: triggers are found by a pass of our own

    const b2Shape& Shape() const { return recipe.isRound ? static_cast<const b2Shape&>(circle) : polygon; }

    bool Overlaps(const b2Shape& shape, const b2Transform& shapeFrame) const {
        return b2TestOverlap(&Shape(), 0, &shape, 0, frame, shapeFrame);
    }

    void BuildShape();
};

}  // namespace salita
