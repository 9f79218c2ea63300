/*
 * Works out where a sprite lies around its object and hands it to the painter, tiled or stretched.
 */
#include "Graphics/SpriteRenderer.h"

#include "Graphics/Painter.h"

namespace salita {

Rect SpriteRenderer::LocalRect() const {
    const Vec2 own = sprite ? sprite.WorldSize() : Vec2{};
    // Each axis falls back alone: size (0, 3) on a 4 by 2 sprite gives 4 by 3.
    const Vec2 extent{size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
    return Rect{{}, extent}.Moved(-extent * pivot);
}

void SpriteRenderer::Draw(Painter& painter, const Pose& view) const {
    if (!sprite) return;
    Pose pose = view.ToOuter(Owner().DrawnPose());
    // Mirrors about the pivot, not the picture's middle.
    if (flipX) pose.scale.x = -pose.scale.x;
    if (tiles) {
        painter.DrawTiles(sprite, pose, LocalRect(), sprite.WorldSize(), tileShift, color);
    } else {
        painter.DrawSprite(sprite, pose, LocalRect(), color, region);
    }
}

}  // namespace salita
