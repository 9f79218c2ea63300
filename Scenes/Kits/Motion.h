#pragma once

#include <functional>

#include "Engine/Object.h"

/// Small movements that bring a level or a screen to life.
namespace salita {

/// Calls `motion` late in each frame, with the seconds that the object has been shown for.
void Animate(Object& object, std::function<void(float)> motion);

/// Makes an object in the world bob gently, to catch the eye. `height` is in units.
void AddBobbing(Object& object, float height = 0.12f);

/// The same for a picture on a canvas.
void AddFloating(Object& widget);

/// Paper that flutters down over the whole parent.
Object& AddConfetti(Object& parent);

}  // namespace salita
