#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math.h"

namespace salita {

/// A picture under Assets/Art, by its name without the ending: "Things/bridge". Cheap to copy, and reads as false when
/// none is set.
class Sprite {
public:
    Sprite() = default;

    /// Throws when the picture is missing.
    explicit Sprite(std::string_view name);

    /// `stem`-1 to `stem`-`count`.
    static std::vector<Sprite> Frames(std::string_view stem, int count);

    explicit operator bool() const { return info != nullptr; }
    auto operator<=>(const Sprite&) const = default;

    const std::string& Name() const { return info->name; }
    Vec2 Size() const { return info->size; }  // canvas pixels
    Vec2 WorldSize() const;

    /// The file with `density` (1 or 2) pixels to the canvas pixel.
    std::string File(int density) const;

private:
    struct Info {
        std::string name;
        Vec2 size;
    };

    const Info* info = nullptr;
};

/// Something that shows sprites, so that they can be read from disk together when its scene opens.
class SpriteUser {
public:
    virtual ~SpriteUser() = default;
    virtual void ListSprites(std::vector<Sprite>& sprites) const = 0;
};

}  // namespace salita
