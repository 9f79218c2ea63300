#pragma once

#include "Graphics/Drawable.h"
#include "Graphics/Sprite.h"

namespace salita {

/// Shows a picture at its object. Disable it to hide the picture.
class SpriteRenderer : public Drawable, public SpriteUser {
public:
    Sprite sprite;
    Color color;  // multiplies the picture
    bool flipX = false;
    Vec2 pivot{0.5f, 0.5f};       // the point of the picture that lies on the object: (0.5, 0) stands it there
    Vec2 size;                    // world units; the picture's own where an axis is 0
    bool tiles = false;           // repeats from the top left to fill `size`, instead of stretching
    Vec2 tileShift;               // world units of the pattern that are skipped at the left and at the top
    Rect region{{0, 0}, {1, 1}};  // the part of the picture that is stretched, as shares of it

    /// In the world, as the object stands now.
    Rect Bounds() const { return Owner().WorldPose().Enclose(LocalRect()); }

    void Draw(Painter& painter, const Pose& view) const override;
    void ListSprites(std::vector<Sprite>& sprites) const override { sprites.push_back(sprite); }

private:
    Rect LocalRect() const;
};

}  // namespace salita
