#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Graphics/BoxStyle.h"
#include "Graphics/Font.h"
#include "Graphics/PictureReader.h"
#include "Graphics/Pixels.h"

namespace salita {

struct VideoFrame;

struct Texture {
    Owned<SDL_Texture> handle;
    Vec2 size;  // its own pixels
    bool isOpaque = false;
    float middle = 0;  // of a line of text, from the top
    long lastUsed = 0;
};

/// Makes the textures that a Painter draws, and keeps them for as long as they are in use.
class Textures {
public:
    explicit Textures(SDL_Renderer& target);

    /// False for a renderer that can blend only plain colours.
    bool ArePremultiplied() const { return blendMode != SDL_BLENDMODE_BLEND; }
    SDL_BlendMode BlendMode() const { return blendMode; }

    void BeginFrame();

    /// Lets go of every other picture. These are read together, and each is uploaded when it is first drawn. `reader`
    /// may be at work on them already.
    void KeepOnly(const std::vector<PictureFile>& files, std::unique_ptr<PictureReader> reader);

    /// `magnification` is in device pixels to one of the sprite's canvas pixels.
    const Texture& Picture(Sprite sprite, float magnification);
    const Texture& Text(const std::string& line, Font font, float magnification);

    /// A box of `pixels` in size. Where that is more than its corners need, only two rows or columns lie between them.
    const Texture& Box(const BoxStyle& style, Vec2 pixels, float magnification);

    const Texture& Video(const VideoFrame& frame, bool isNew);

private:
    struct BoxEntry {
        BoxStyle style;
        float magnification;
        Texture texture;
    };

    Texture Upload(const Pixels& pixels) const;

    SDL_Renderer& renderer;
    SDL_BlendMode blendMode;
    long frameCount = 0;
    std::map<PictureFile, Texture> pictures;
    std::vector<PictureFile> awaited;  // the scene's, not yet uploaded
    std::unique_ptr<PictureReader> reading;
    std::map<std::tuple<std::string, bool, int>, Texture> texts;
    std::vector<BoxEntry> boxes;
    Texture video;
};

}  // namespace salita
