/*
 * Multiplies a plain surface's colours by their alpha, in place, and can undo it. The constructor
 * scans for a pixel that is not opaque and changes colours only if it finds one; restoring depends
 * on that same flag.
 */
#include "Graphics/Pixels.h"

#include <algorithm>

namespace salita {
namespace {

template <class Change>
void ChangeSeeThroughColors(SDL_Surface& surface, Change change) {
    for (int y = 0; y < surface.h; ++y) {
        for (Uint32& pixel : Row(surface, y)) {
            const Uint32 alpha = pixel >> 24;
            if (alpha == 255) continue;
            const auto channel = [&](int shift) { return change(pixel >> shift & 255, alpha) << shift; };
            // Alpha 0 never reaches `change`, which may divide by it.
            pixel = alpha == 0 ? 0 : alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace

Pixels::Pixels(Owned<SDL_Surface> plain) : surface(std::move(plain)) {
    for (int y = 0; y < surface->h && isOpaque; ++y) {
        const auto row = Row(*surface, y);
        isOpaque = std::all_of(row.begin(), row.end(), [](Uint32 pixel) { return pixel >> 24 == 255; });
    }
    // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100, and restoring that gives 199.
    if (!isOpaque)
        ChangeSeeThroughColors(*surface, [](Uint32 value, Uint32 alpha) { return (value * alpha + 127) / 255; });
}

void Pixels::RestorePlainColors() const {
    if (!isOpaque) ChangeSeeThroughColors(*surface, [](Uint32 value, Uint32 alpha) { return value * 255 / alpha; });
}

}  // namespace salita
