#pragma once

#include "Engine/Object.h"

namespace salita {

/// A picture dictionary for a help panel, to leaf through: every thing that can be typed, then counts, sizes and
/// colours.
Object& AddWordPages(Object& panel);

}  // namespace salita
