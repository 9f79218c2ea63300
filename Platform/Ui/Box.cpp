/*
 * Draws from a copy of the style, which the pressed and off states change for that one painting.
 */
#include "Ui/Box.h"

#include "Graphics/Painter.h"

namespace salita {
namespace {

constexpr Color OffFill = Color::Hex(0xddd6c8);
constexpr Color OffOutline = Color::Hex(0x8f847a);

}  // namespace

void Box::Paint(Painter& painter, const Widget::Brush& brush) const {
    BoxStyle look = style;
    Rect rect = brush.rect;
    if (brush.isPressed) rect.max.y -= std::exchange(look.lip, 0);
    // Asks `style` for the lip, since a press has already taken it from `look`.
    if (brush.isOff && style.lip > 0) look = {OffFill, OffOutline, style.outlineWidth, style.radius};
    painter.DrawBox(look, brush.pose, rect, brush.tint);
}

bool Box::Hides(const Widget::Brush& brush, const Rect& area) const {
    return Painter::BoxHides(style, brush.pose, brush.rect, brush.tint, area);
}

}  // namespace salita
