#pragma once

#include <string>
#include <vector>

#include "Engine/Math.h"
#include "Graphics/Font.h"

namespace salita {

/// A text broken into lines at the largest size, up to the wanted one, at which it fits its box.
struct TextLayout {
    struct Line {
        std::string text;
        int firstCharacter = 0;
        float width = 0;
    };

    Font font;
    std::vector<Line> lines;
    bool fits = true;  // false only when even the smallest print is too large

    static TextLayout Fit(std::string_view text, Font wanted, Vec2 box);

    float Height() const { return font.LineHeight() * static_cast<float>(lines.size()); }
};

}  // namespace salita
