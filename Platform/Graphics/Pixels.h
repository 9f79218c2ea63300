#pragma once

#include "Graphics/Sdl.h"

namespace salita {

/// A picture in memory, with its colours stored times their alpha: that keeps scaled edges clean.
struct Pixels {
    Owned<SDL_Surface> surface;
    bool isOpaque = true;

    /// Takes a surface with plain colours.
    explicit Pixels(Owned<SDL_Surface> plain);

    /// For a renderer that can blend only plain colours.
    void RestorePlainColors() const;
};

}  // namespace salita
