#pragma once

#include <optional>

#include "Engine/Component.h"

namespace salita {

class Painter;

/// A rectangle of the interface, in canvas pixels with y up, under a canvas or another widget. Its object's local
/// position is the offset of its pivot from its anchor; the local scale and rotation act about the pivot.
class Widget : public Component {
public:
    Vec2 anchor{0.5f, 0.5f};  // a point of the parent's rectangle, as shares of it
    Vec2 pivot{0.5f, 0.5f};   // the same, of its own
    Vec2 size;
    Vec2 stretch;                // shares of the parent's size that are added to `size`
    bool blocksTouches = false;  // buttons, text inputs and scroll views always do
    bool clipsChildren = false;

    Widget* Parent() const;

    /// Around its pivot, before its scale.
    Rect LocalRect() const;

    /// From its own space to the canvas.
    Pose CanvasPose() const;

    /// What it covers on the canvas.
    Rect Bounds() const { return CanvasPose().Enclose(LocalRect()); }

    /// Paints the graphics on its object, then its children.
    struct Brush;
    void Paint(Painter& painter, const Brush& parent) const;

    /// Whether painting it would leave nothing of `area` showing through.
    bool Hides(const Brush& parent, const Rect& area) const;

private:
    /// Or nothing, where it is not painted.
    std::optional<Brush> BrushWithin(const Brush& parent) const;

    Rect ParentRect() const;
    Rect RectWithin(const Rect& parentRect) const;
    Pose PoseWithin(const Rect& parentRect) const;
};

/// Where and how a widget's graphics are painted.
struct Widget::Brush {
    Pose pose;
    Rect rect;
    Color tint;
    bool isPressed = false;  // on the object of a button that is held down
    bool isOff = false;      // on or under a button that cannot be pressed
};

/// Something that a widget shows. Put it on the widget's object.
class Graphic : public Component {
public:
    virtual void Paint(Painter& painter, const Widget::Brush& brush) const = 0;

    /// Whether it paints over the whole of `area` with nothing showing through.
    virtual bool Hides(const Widget::Brush&, const Rect&) const { return false; }
};

/// Fades a widget together with everything under it, and can let touches through all of that.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksInput = true;
};

}  // namespace salita
