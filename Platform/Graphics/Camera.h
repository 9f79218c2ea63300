#pragma once

#include "Engine/Component.h"

namespace salita {

class Painter;

/// Shows the world around its object, which is the middle of the screen.
class Camera : public Component {
public:
    /// The scene's first camera, or none.
    static Camera* Main();

    Vec2 ScreenToWorld(Vec2 canvasPoint) const { return View().ToInner(canvasPoint); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return View().ToOuter(worldPoint); }

    void Draw(Painter& painter) const;

private:
    Pose View() const;
};

}  // namespace salita
