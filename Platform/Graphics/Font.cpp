/*
 * Measures and rasterises lines with one lazily opened face for each weight. Widths are measured
 * at one fixed size and scaled, so layout does not depend on the device, while rasterising uses
 * the real pixel size.
 */
#include "Graphics/Font.h"

#include <SDL_ttf.h>

#include <unordered_map>

#include "Core/Assets.h"
#include "Graphics/Sdl.h"

namespace salita {
namespace {

constexpr int MeasuringSize = 128;
constexpr float HalfCapitalHeight = 0.33f;  // of the size
constexpr std::size_t MostRememberedWidths = 4000;

class Face {
public:
    explicit Face(std::string_view asset) {
        const auto file = RequiredAssetPath(asset);
        if (TTF_Init() == 0) font = TTF_OpenFont(file.c_str(), MeasuringSize);
        if (!font) throw std::runtime_error("damaged asset " + file.string());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }

    Face(const Face&) = delete;

    ~Face() {
        // The font has to be closed while the library is still up. TTF_Init counts its calls, so
        // this leaves the other face working.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* AtSize(int pixels) {
        // Measuring and rasterising share one handle, so each asks for its size first; an
        // unchanged size costs nothing.
        if (std::exchange(size, pixels) != pixels) TTF_SetFontSize(font, pixels);
        return font;
    }

    /// In sizes: times the font's size, it is in pixels.
    float Width(const std::string& text) {
        // Text that keeps changing, such as a counter, would otherwise grow the map without end.
        if (widths.size() > MostRememberedWidths) widths.clear();
        const auto [entry, isNew] = widths.try_emplace(text, 0);
        if (isNew) TTF_SizeUTF8(AtSize(MeasuringSize), text.c_str(), &entry->second, nullptr);
        return static_cast<float>(entry->second) / MeasuringSize;
    }

private:
    TTF_Font* font = nullptr;
    int size = MeasuringSize;
    std::unordered_map<std::string, int> widths;
};

Face& FaceOf(bool isBold) {
    if (isBold) {
        static Face bold(Font::File(true));
        return bold;
    }
    static Face regular(Font::File(false));
    return regular;
}

}  // namespace

std::string_view Font::File(bool isBold) {
    return isBold ? "Fonts/Andika-Bold.ttf" : "Fonts/Andika-Regular.ttf";
}

float Font::Width(std::string_view line) const {
    return line.empty() ? 0 : FaceOf(isBold).Width(std::string(line)) * size;
}

SDL_Surface* Font::Rasterise(const std::string& line, int pixelSize, float& middle) const {
    TTF_Font* font = FaceOf(isBold).AtSize(pixelSize);
    // An ascent of 40 at pixel size 30 gives 40 - 9.9 = 30.1.
    middle = static_cast<float>(TTF_FontAscent(font)) - HalfCapitalHeight * static_cast<float>(pixelSize);
    return TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
}

}  // namespace salita
