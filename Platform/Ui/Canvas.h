#pragma once

#include "Graphics/Drawable.h"
#include "Ui/Widget.h"

namespace salita {

/// The root of a screen's widgets, on a top-level object. It covers the screen and is drawn over the world.
class Canvas : public Widget {
public:
    int order = 0;  // a higher one is in front

    Canvas() { stretch = {1, 1}; }

    static std::vector<Canvas*> BackToFront();

    void Draw(Painter& painter) const;

    /// Whether it leaves nothing of the screen showing through, as a cover does at its darkest.
    bool HidesScreen() const;
};

/// Shows the widgets among its object's children in the world, sorted with the sprites: words on a sign, a counter over
/// a head. They are laid out in canvas pixels around the object, and take no touches.
class WorldCanvas : public Drawable {
public:
    void Draw(Painter& painter, const Pose& view) const override;
};

}  // namespace salita
