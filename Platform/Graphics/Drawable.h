#pragma once

#include "Engine/Component.h"

namespace salita {

class Painter;

/// Something that the camera draws in the world. A later layer is in front; within a layer, a higher order; then
/// whatever was made later.
class Drawable : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;

    /// `view` takes world units to canvas pixels.
    virtual void Draw(Painter& painter, const Pose& view) const = 0;
};

}  // namespace salita
