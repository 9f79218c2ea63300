#pragma once

#include <string>
#include <string_view>

struct SDL_Surface;

namespace salita {

/// The game's one typeface at some size and weight.
struct Font {
    float size = 28;  // canvas pixels
    bool isBold = true;

    auto operator<=>(const Font&) const = default;

    float LineHeight() const { return size * 1.22f; }

    /// The asset that holds its letters.
    static std::string_view File(bool isBold);

    /// In canvas pixels, the same on every screen.
    float Width(std::string_view line) const;

    /// One line in white, with the middle of its capitals at `middle` pixels from the top. The caller frees it.
    SDL_Surface* Rasterise(const std::string& line, int pixelSize, float& middle) const;
};

}  // namespace salita
