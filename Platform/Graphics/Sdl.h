/*
 * Gives each SDL object one owner that frees it with SDL's matching call. Own turns a null result
 * into an exception, NewSurface builds on it, and Row views one line of such a 32-bit surface as
 * pixels.
 */
#pragma once

// For this folder's source files only.

#include <SDL.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace salita {

struct SdlFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlFree>;

/// Takes over what SDL made, or throws with SDL's reason when it made nothing.
template <class T>
Owned<T> Own(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return Owned<T>(made);
}

inline Owned<SDL_Surface> NewSurface(int width, int height) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "cannot make a picture");
}

inline std::span<Uint32> Row(SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the step is taken in char: with a pitch
    // of 16, row 2 begins at byte 32.
    return {reinterpret_cast<Uint32*>(static_cast<char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

}  // namespace salita
