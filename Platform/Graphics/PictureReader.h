#pragma once

#include <memory>
#include <vector>

#include "Graphics/Sprite.h"

namespace salita {

struct Pixels;

/// One of a sprite's two files.
struct PictureFile {
    Sprite sprite;
    int density = 1;

    /// The one that suits `magnification`: device pixels to one of the sprite's canvas pixels.
    static PictureFile For(Sprite sprite, float magnification);

    auto operator<=>(const PictureFile&) const = default;
};

/// Reads pictures side by side in the background, from the moment it is made. It needs no window.
class PictureReader {
public:
    explicit PictureReader(std::vector<PictureFile> wanted);
    ~PictureReader();

    /// Waits for a wanted file and hands it out once; reads any other on the spot. Throws when it cannot be read.
    Pixels Take(const PictureFile& file);

private:
    struct State;

    std::unique_ptr<State> state;
};

}  // namespace salita
