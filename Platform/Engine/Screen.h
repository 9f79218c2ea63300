#pragma once

#include "Core/Service.h"
#include "Engine/Math.h"

namespace salita {

/// The size of what the player sees. Everything is laid out in canvas pixels, from the lower left corner: the canvas
/// is 1280×720 on a 16:9 screen, and grows wider or taller on any other.
class Screen : public Service<Screen> {
public:
    static constexpr Vec2 LeastCanvas{1280, 720};
    static constexpr float PixelsPerUnit = 72;  // canvas pixels to one world unit

    Vec2 pixels = LeastCanvas;  // the device's own

    /// Device pixels to one canvas pixel.
    float Scale() const { return std::fmin(pixels.x / LeastCanvas.x, pixels.y / LeastCanvas.y); }

    Rect Canvas() const { return {{}, pixels / Scale()}; }
};

}  // namespace salita
