/*
 * Does the 2D geometry, blending and colour arithmetic on plain values, with no shared state. Rect
 * rests on Vec2 and Clamp, so that its nearest-point, clipping and containment tests all come down
 * to clamping per axis. Pose carries points and other poses between an inner and an outer space,
 * and Object chains it up through the parents to get world poses. Angles are in degrees.
 */
#pragma once

#include <cmath>

namespace salita {

constexpr float Pi = 3.14159265f;

/// A point or an extent. In the world and on the canvas alike, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // A vector no longer than 0.00001 gives zero instead of a division by almost nothing, so the
    // result need not have length 1.
    Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
    Vec2 Abs() const { return {std::abs(x), std::abs(y)}; }

    /// Turned anticlockwise.
    Vec2 Rotated(float degrees) const {
        if (degrees == 0) return *this;
        const float sine = std::sin(degrees * Pi / 180), cosine = std::cos(degrees * Pi / 180);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Unlike std::clamp, this allows crossed bounds, and then the lower one wins, wherever the value lies.
constexpr float Clamp(float value, float lower, float upper) {
    // With crossed bounds, Clamp(5, 3, 1) first cuts 5 to 1, then lifts it to 3.
    const float belowUpper = value > upper ? upper : value;
    return belowUpper < lower ? lower : belowUpper;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Never overshoots: `t` is held within 0 to 1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

constexpr float MoveTowards(float value, float target, float step) {
    // Clamps the target to one step around the value, so that it is reached exactly: from 0 by 3,
    // target 10 gives 3 and target 2 gives 2. The step must not be negative.
    return Clamp(target, value - step, value + step);
}

constexpr float EaseInOut(float t) {
    // Does not clamp: 0.25 gives 0.15625, but 2 gives -4.
    return t * t * (3 - 2 * t);
}

/// A rectangle whose sides follow the axes.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }

    /// The point at the given shares of the width and the height: (0, 0) is the lower left corner.
    constexpr Vec2 At(Vec2 shares) const { return min + Size() * shares; }

    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    constexpr Vec2 Nearest(Vec2 point) const { return {Clamp(point.x, min.x, max.x), Clamp(point.y, min.y, max.y)}; }
    // A rectangle wholly outside `other` collapses onto its edge or corner instead of turning
    // inside out.
    constexpr Rect ClippedTo(const Rect& other) const { return {other.Nearest(min), other.Nearest(max)}; }
    constexpr bool Contains(Vec2 point) const { return Nearest(point) == point; }

    constexpr bool Overlaps(const Rect& other) const {
        // Strict, so rectangles that merely share an edge do not overlap, although Contains counts
        // edges as inside.
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// A place, a turn and a scale within some other space.
struct Pose {
    Vec2 position;
    float rotation = 0;  // degrees, anticlockwise
    Vec2 scale{1, 1};

    // Scales, then turns, then moves; ToInner undoes this in reverse. With position (10, 0),
    // rotation 90 and scale (2, 2), the point (1, 0) becomes (2, 0), (0, 2) and lastly (10, 2).
    Vec2 ToOuter(Vec2 inner) const { return position + (inner * scale).Rotated(rotation); }
    Vec2 ToInner(Vec2 outer) const { return (outer - position).Rotated(-rotation) * InverseScale(); }

    Pose ToOuter(const Pose& inner) const {
        // Mirroring reverses the inner turn: rotation 30 and scale (-1, 1) around an inner 20 give
        // 10.
        return {ToOuter(inner.position), rotation + inner.rotation * Handedness(), scale * inner.scale};
    }

    Pose ToInner(const Pose& outer) const {
        return {ToInner(outer.position), (outer.rotation - rotation) * Handedness(), outer.scale * InverseScale()};
    }

    /// The smallest rectangle of the outer space that holds `inner`.
    Rect Enclose(const Rect& inner) const {
        const Vec2 size = inner.Size() * scale;
        // Adds the extents of the two turned sides: 4 by 2 at 90 degrees gives (0, 4) + (2, 0) =
        // (2, 4). Abs also absorbs negative scales.
        const Vec2 extent = Vec2{size.x, 0}.Rotated(rotation).Abs() + Vec2{0, size.y}.Rotated(rotation).Abs();
        return Rect::Around(ToOuter(inner.Centre()), extent);
    }

private:
    float Handedness() const { return scale.x * scale.y < 0 ? -1.0f : 1.0f; }
    // An axis of scale 0 yields 0 rather than infinity, so ToInner puts every point at 0 there.
    Vec2 InverseScale() const { return {scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0}; }
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(unsigned rgb) {
        // Bits above the lowest 24 are dropped: 0xFF8000 gives red 1, green 128 / 255 and blue 0.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, 1};
    }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace salita
