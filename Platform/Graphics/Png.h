#pragma once

// For this folder's source files only.

#include <filesystem>

#include "Graphics/Sdl.h"

namespace salita {

/// The game's pictures are all PNG files, read and written here with libpng alone: a library that reads every kind of
/// picture brought a dozen more libraries for the program to load before its first picture.
class Png {
public:
    /// In plain colours. Throws when it cannot be read.
    static Owned<SDL_Surface> Read(const std::filesystem::path& file);

    /// Without its alpha. Throws when it cannot be written.
    static void Write(const SDL_Surface& picture, const std::filesystem::path& file);
};

}  // namespace salita
