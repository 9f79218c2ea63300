/*
 * Makes textures on demand and caches them. Everything but video goes through Upload, which turns
 * premultiplied pixels back to plain colours if the renderer refused the custom blend mode.
 * BeginFrame advances the count that Text, Box and Video stamp on what they return, and drops what
 * has gone unstamped for too long. Pictures carry no stamp: they stay until KeepOnly leaves them
 * out, and KeepOnly also sets which ones Picture takes from the shared reader.
 */
#include "Graphics/Textures.h"

#include <algorithm>

#include "Video/TheoraDecoder.h"

namespace salita {
namespace {

// Counted in calls of BeginFrame: a texture last used in frame 10 goes in frame 131.
constexpr long FramesKeptUnused = 120;

/// How much of the pixel at `point` lies within the rounded rectangle.
float Coverage(Vec2 point, const Rect& rect, float radius) {
    // The distance to the rounded edge is negative inside. Half a pixel inside a straight edge
    // gives -0.5 and full coverage, the edge itself gives one half, and half a pixel outside gives
    // none.
    const Vec2 beyond = (point - rect.Centre()).Abs() - rect.Size() / 2 + Vec2{radius, radius};
    const float distance = Vec2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}.Length() +
                           std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    return Clamp01(0.5f - distance);
}

Owned<SDL_Surface> RasteriseBox(const BoxStyle& style, Vec2 size, float magnification) {
    const float radius = style.radius * magnification, outline = style.outlineWidth * magnification;
    const Rect whole{{}, size};
    // Rows count downwards, so taking the lip off the height leaves its strip of rim at the
    // bottom.
    const Rect face = Rect{{}, size - Vec2{0, style.lip * magnification}}.Grown(-outline);
    // With neither outline nor lip the rim takes the fill's colour, or the smoothed edge of the
    // face would show a trace of the outline's.
    const Color rim = outline > 0 || style.lip > 0 ? style.outline : style.fill;

    auto surface = NewSurface(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float inFace = Coverage(point, face, std::max(radius - outline, 0.0f));
            const auto channel = [&](float Color::*part, float share = 1) {
                return static_cast<Uint32>(std::lround(Lerp(rim.*part, style.fill.*part, inFace) * share * 255));
            };
            // Only alpha is scaled by the coverage. The colours stay plain, as the constructor of
            // Pixels expects.
            Row(*surface, y)[x] = channel(&Color::a, Coverage(point, whole, radius)) << 24 | channel(&Color::r) << 16 |
                                  channel(&Color::g) << 8 | channel(&Color::b);
        }
    }
    return surface;
}

}  // namespace

Textures::Textures(SDL_Renderer& target)
    : renderer(target),
      blendMode(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                           SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    // Setting the mode serves as a test, since SDL refuses a custom one that the renderer lacks.
    // ArePremultiplied then reads the fallback as a sign of plain colours.
    if (SDL_SetRenderDrawBlendMode(&renderer, blendMode) != 0) blendMode = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
}

void Textures::BeginFrame() {
    ++frameCount;
    const auto isStale = [this](const Texture& texture) { return frameCount - texture.lastUsed > FramesKeptUnused; };
    std::erase_if(texts, [&](const auto& entry) { return isStale(entry.second); });
    std::erase_if(boxes, [&](const BoxEntry& entry) { return isStale(entry.texture); });
    if (isStale(video)) video = {};
}

Texture Textures::Upload(const Pixels& pixels) const {
    // This changes the surface itself and leaves isOpaque as it was, so a second upload of the
    // same Pixels would divide by alpha again.
    if (!ArePremultiplied()) pixels.RestorePlainColors();
    const SDL_Surface& surface = *pixels.surface;
    auto handle =
        Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
            "cannot make a texture");
    SDL_UpdateTexture(handle.get(), nullptr, surface.pixels, surface.pitch);
    return {std::move(handle), {static_cast<float>(surface.w), static_cast<float>(surface.h)}, pixels.isOpaque};
}

void Textures::KeepOnly(const std::vector<PictureFile>& files, std::unique_ptr<PictureReader> reader) {
    std::erase_if(pictures,
                  [&](const auto& entry) { return std::count(files.begin(), files.end(), entry.first) == 0; });
    texts.clear();
    video = {};

    // Only listed pictures without a texture are awaited. Picture takes them from `reader`, so it
    // must cover them; if it is null, Picture makes one when needed.
    awaited = files;
    std::erase_if(awaited, [this](const PictureFile& file) { return pictures.contains(file); });
    reading.reset();
    reading = std::move(reader);
}

const Texture& Textures::Picture(Sprite sprite, float magnification) {
    // A sharp copy that is loaded or awaited wins at any magnification, so the plain copy is not
    // read beside it.
    const PictureFile sharp{sprite, 2};
    if (const auto found = pictures.find(sharp); found != pictures.end()) return found->second;
    const auto file =
        std::count(awaited.begin(), awaited.end(), sharp) != 0 ? sharp : PictureFile::For(sprite, magnification);
    // This adds an empty entry first. If the upload throws, the entry keeps its null handle, and
    // the next call tries again.
    Texture& texture = pictures[file];
    if (!texture.handle) {
        // Unless it began earlier, reading begins with the first picture that the scene draws, and uploading each
        // waits until it is drawn, so that nothing holds up a first frame that shows little or none of them, as under
        // a cover.
        if (!reading && !awaited.empty()) reading = std::make_unique<PictureReader>(awaited);
        // Erasing tells whether the file was awaited and ensures that it is taken from the shared
        // reader once. Any other file gets a reader of its own.
        texture = Upload(std::erase(awaited, file) != 0 ? reading->Take(file) : PictureReader({}).Take(file));
    }
    return texture;
}

const Texture& Textures::Text(const std::string& line, Font font, float magnification) {
    // The rounded size is part of the key, so close magnifications share a texture: size 16 gives
    // 24 at both 1.5 and 1.51.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(font.size * magnification)));
    Texture& texture = texts[{line, font.isBold, pixelSize}];
    if (!texture.handle) {
        float middle = 0;
        Owned<SDL_Surface> surface(font.Rasterise(line, pixelSize, middle));
        texture = Upload(Pixels(surface ? std::move(surface) : NewSurface(1, 1)));  // a line may have nothing to show
        // Set after the upload, whose result replaces the whole Texture, `middle` included.
        texture.middle = middle;
    }
    texture.lastUsed = frameCount;
    return texture;
}

const Texture& Textures::Box(const BoxStyle& style, Vec2 pixels, float magnification) {
    // With radius 8, outline 2, lip 4 and magnification 1.5, the corner is 13 and the lip 6, so a
    // box of 300 by 100 needs a texture of only 28 by 40.
    const float corner = std::ceil(std::max(style.radius, style.outlineWidth) * magnification) + 1;
    const Vec2 size{std::min(pixels.x, 2 * corner + 2),
                    std::min(pixels.y, 2 * (corner + std::ceil(style.lip * magnification)) + 2)};
    auto found = std::find_if(boxes.begin(), boxes.end(), [&](const BoxEntry& entry) {
        return entry.style == style && entry.magnification == magnification && entry.texture.size == size;
    });
    if (found == boxes.end()) {
        found =
            boxes.insert(boxes.end(), {style, magnification, Upload(Pixels(RasteriseBox(style, size, magnification)))});
    }
    // The returned reference holds only until the next Box or BeginFrame, as either may move the
    // vector's entries.
    found->texture.lastUsed = frameCount;
    return found->texture;
}

const Texture& Textures::Video(const VideoFrame& frame, bool isNew) {
    const Vec2 size{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    if (video.size != size) {
        auto* made =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        video = {Own(made, "cannot make a video texture"), size, true};
        // A fresh texture holds no picture yet, so the frame is uploaded even if the caller has
        // shown it before.
        isNew = true;
    }
    if (isNew) {
        SDL_UpdateYUVTexture(video.handle.get(), nullptr, frame.planes[0], frame.strides[0], frame.planes[1],
                             frame.strides[1], frame.planes[2], frame.strides[2]);
    }
    video.lastUsed = frameCount;
    return video;
}

}  // namespace salita
