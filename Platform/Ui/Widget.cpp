/*
 * Geometry is worked out in two directions. LocalRect and CanvasPose climb through the parents on
 * demand, while Paint and Hides go down the tree, handing each child widget a Brush with the pose,
 * rectangle and tint already combined. Both directions share RectWithin and PoseWithin, so they
 * agree on where a widget lies.
 */
#include "Ui/Widget.h"

#include <algorithm>

#include "Engine/Screen.h"
#include "Graphics/Painter.h"
#include "Ui/Box.h"
#include "Ui/Button.h"

namespace salita {
namespace {

constexpr Color PressedTint{0.88f, 0.88f, 0.88f, 1};

}  // namespace

Widget* Widget::Parent() const {
    return Owner().Parent() ? Owner().Parent()->Get<Widget>() : nullptr;
}

Rect Widget::ParentRect() const {
    const Widget* parent = Parent();
    // A widget whose parent object has no Widget is placed against the whole canvas.
    return parent ? parent->LocalRect() : Screen::Current().Canvas();
}

Rect Widget::RectWithin(const Rect& parentRect) const {
    // With a parent of 400 by 300, size (-20, 50) and stretch (1, 0) give 380 by 50. A centred
    // pivot then puts the corners at (-190, -25) and (190, 25).
    const Vec2 extent = size + stretch * parentRect.Size();
    return Rect{{}, extent}.Moved(-extent * pivot);
}

Pose Widget::PoseWithin(const Rect& parentRect) const {
    Pose pose = Owner().local;
    pose.position += parentRect.At(anchor);
    return pose;
}

Rect Widget::LocalRect() const {
    // Without stretch the parent's size has no effect, so the climb is spared.
    return RectWithin(stretch == Vec2{} ? Rect{} : ParentRect());
}

Pose Widget::CanvasPose() const {
    const Widget* parent = Parent();
    return (parent ? parent->CanvasPose() : Pose{}).ToOuter(PoseWithin(ParentRect()));
}

std::optional<Widget::Brush> Widget::BrushWithin(const Brush& parent) const {
    if (!Owner().IsActive()) return std::nullopt;
    Brush brush{parent.pose.ToOuter(PoseWithin(parent.rect)), RectWithin(parent.rect), parent.tint, false,
                parent.isOff};
    // Alphas multiply on the way down: a group at 0.5 inside another at 0.5 paints at 0.25.
    if (const auto* group = Get<CanvasGroup>()) brush.tint.a *= group->alpha;
    if (brush.tint.a <= 0) return std::nullopt;
    if (const auto* button = Get<Button>()) {
        // A button's own state replaces the isOff inherited from above. isPressed is not inherited
        // at all, though the darker tint is.
        brush.isOff = !button->interactable;
        brush.isPressed = button->IsPressed();
        if (brush.isPressed) brush.tint = brush.tint * PressedTint;
    }
    return brush;
}

bool Widget::Hides(const Brush& parent, const Rect& area) const {
    const auto brush = BrushWithin(parent);
    if (!brush) return false;
    for (const auto& component : Owner().Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // One graphic has to cover the area alone; two that cover half each do not count.
        if (graphic && graphic->IsEnabled() && graphic->Hides(*brush, area)) return true;
    }
    const auto hides = [&](const Object* child) {
        const auto* widget = child->Get<Widget>();
        return widget && widget->Hides(*brush, area);
    };
    const Rect painted = brush->pose.Enclose(brush->rect);
    // A clipped child cannot paint outside this rectangle, so it can hide the area only if both
    // corners lie inside.
    const bool isClipped = clipsChildren && !(painted.Contains(area.min) && painted.Contains(area.max));
    const auto& children = Owner().Children();
    return !isClipped && std::any_of(children.begin(), children.end(), hides);
}

void Widget::Paint(Painter& painter, const Brush& parent) const {
    const auto found = BrushWithin(parent);
    if (!found) return;
    Brush brush = *found;

    for (const auto& component : Owner().Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) graphic->Paint(painter, brush);
    }

    // The widget's own graphics are already painted, so this lowers just the children, and the
    // clip with them.
    if (const auto* box = Get<Box>(); box && brush.isPressed) brush.pose.position.y -= box->style.lip;
    const Rect outerClip = painter.Clip();
    // Cutting with the outer clip keeps a nested widget from painting beyond an ancestor's edge.
    if (clipsChildren) painter.SetClip(brush.pose.Enclose(brush.rect).ClippedTo(outerClip));
    for (const Object* child : Owner().Children()) {
        if (const auto* widget = child->Get<Widget>()) widget->Paint(painter, brush);
    }
    if (clipsChildren) painter.SetClip(outerClip);
}

}  // namespace salita
