/*
 * Scales the sprite about the centre of its widget, and pales it when the brush is off.
 */
#include "Ui/Image.h"

#include <algorithm>

#include "Graphics/Painter.h"

namespace salita {

void Image::Paint(Painter& painter, const Widget::Brush& brush) const {
    Color tint = color * brush.tint;
    if (brush.isOff) tint.a *= 0.55f;
    if (!sprite) return painter.Fill(brush.pose.Enclose(brush.rect), tint);

    const Vec2 room = brush.rect.Size(), own = sprite.Size();
    const float across = room.x / own.x, upward = room.y / own.y;
    // A 100 by 50 sprite in a room of 200 by 200 has the ratios 2 and 4: covering makes it 400 by
    // 200, keeping its aspect 200 by 100.
    const Vec2 size = covers       ? own * std::max({across, upward, 1.0f})
                      : keepAspect ? own * std::min(across, upward)
                                   : room;
    painter.DrawSprite(sprite, brush.pose, Rect::Around(brush.rect.Centre(), size), tint);
}

void SetSprite(Image* image, Sprite sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace salita
