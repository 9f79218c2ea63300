#pragma once

#include "Engine/Math.h"

namespace salita {

/// A rounded rectangle with an outline and a lip below it in the outline's colour. Lengths are in canvas pixels.
struct BoxStyle {
    Color fill;
    Color outline;
    float outlineWidth = 0;
    float radius = 0;  // half the shorter side or more gives a pill or a circle
    float lip = 0;

    bool operator==(const BoxStyle&) const = default;
};

}  // namespace salita
