#include "Graphics/Textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <span>

#include "Video/TheoraDecoder.h"

namespace salita {
namespace {

constexpr long FramesKeptUnused = 120;
constexpr float SmallPictureArea = 200 * 200;  // canvas pixels; these get scaled and turned, and cost little
constexpr int ReadingThreads = 4;

std::span<Uint32> Row(SDL_Surface& surface, int y) {
    return {reinterpret_cast<Uint32*>(static_cast<char*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

Owned<SDL_Surface> ReadPicture(const std::string& file) {
    const auto read = Own(IMG_Load(file.c_str()), "cannot read asset " + file);
    return Own(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), "cannot read asset " + file);
}

/// How much of the pixel at `point` lies within the rounded rectangle.
float Coverage(Vec2 point, const Rect& rect, float radius) {
    const Vec2 beyond = (point - rect.Centre()).Abs() - rect.Size() / 2 + Vec2{radius, radius};
    const float distance = Vec2{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)}.Length() +
                           std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    return Clamp01(0.5f - distance);
}

Owned<SDL_Surface> RasteriseBox(const BoxStyle& style, Vec2 size, float magnification) {
    const float radius = style.radius * magnification, outline = style.outlineWidth * magnification;
    const Rect whole{{}, size};
    const Rect face = Rect{{}, size - Vec2{0, style.lip * magnification}}.Grown(-outline);
    const Color rim = outline > 0 || style.lip > 0 ? style.outline : style.fill;

    auto surface = NewSurface(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float inFace = Coverage(point, face, std::max(radius - outline, 0.0f));
            const auto channel = [&](float Color::*part, float share = 1) {
                return static_cast<Uint32>(std::lround(Lerp(rim.*part, style.fill.*part, inFace) * share * 255));
            };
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
    if (SDL_SetRenderDrawBlendMode(&renderer, blendMode) != 0) blendMode = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);  // before any thread reads a picture
}

void Textures::BeginFrame() {
    ++frameCount;
    const auto isStale = [this](const Texture& texture) { return frameCount - texture.lastUsed > FramesKeptUnused; };
    std::erase_if(texts, [&](const auto& entry) { return isStale(entry.second); });
    std::erase_if(boxes, [&](const BoxEntry& entry) { return isStale(entry.texture); });
    if (isStale(video)) video = {};
}

Texture Textures::Upload(SDL_Surface& surface) const {
    Texture texture{.size = {static_cast<float>(surface.w), static_cast<float>(surface.h)}, .isOpaque = true};
    for (int y = 0; y < surface.h && texture.isOpaque; ++y) {
        texture.isOpaque = std::ranges::all_of(Row(surface, y), [](Uint32 pixel) { return pixel >> 24 == 255; });
    }
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    if (ArePremultiplied() && !texture.isOpaque) {
        SDL_PremultiplyAlpha(surface.w, surface.h, Format, surface.pixels, surface.pitch, Format, surface.pixels,
                             surface.pitch);
    }
    texture.handle = Own(SDL_CreateTexture(&renderer, Format, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h),
                         "cannot make a texture");
    SDL_UpdateTexture(texture.handle.get(), nullptr, surface.pixels, surface.pitch);
    return texture;
}

Textures::PictureKey Textures::KeyFor(Sprite sprite, float magnification) {
    return {sprite, magnification > 1.2f || sprite.Size().x * sprite.Size().y < SmallPictureArea ? 2 : 1};
}

void Textures::KeepOnly(const std::vector<Sprite>& sprites, float screenScale) {
    std::set<PictureKey> wanted;
    for (const Sprite sprite : sprites) {
        if (sprite) wanted.insert(KeyFor(sprite, screenScale));
    }
    std::erase_if(pictures, [&](const auto& entry) { return wanted.erase(entry.first) == 0; });

    const std::vector missing(wanted.begin(), wanted.end());
    std::vector<Owned<SDL_Surface>> surfaces(missing.size());
    std::atomic<std::size_t> next = 0;
    const auto read = [&] {
        for (auto i = next++; i < missing.size(); i = next++) {
            surfaces[i] = ReadPicture(missing[i].first.File(missing[i].second));
        }
    };
    std::vector<std::future<void>> readers(ReadingThreads);
    for (auto& reader : readers) reader = std::async(std::launch::async, read);
    for (auto& reader : readers) reader.get();
    for (std::size_t i = 0; i < missing.size(); ++i) pictures[missing[i]] = Upload(*std::exchange(surfaces[i], {}));
}

const Texture& Textures::Picture(Sprite sprite, float magnification) {
    if (const auto sharp = pictures.find({sprite, 2}); sharp != pictures.end()) return sharp->second;
    const PictureKey key = KeyFor(sprite, magnification);
    Texture& texture = pictures[key];
    if (!texture.handle) texture = Upload(*ReadPicture(sprite.File(key.second)));
    return texture;
}

const Texture& Textures::Text(const std::string& line, Font font, float magnification) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(font.size * magnification)));
    Texture& texture = texts[{line, font.isBold, pixelSize}];
    if (!texture.handle) {
        float middle = 0;
        const Owned<SDL_Surface> surface(font.Rasterise(line, pixelSize, middle));
        texture = Upload(surface ? *surface : *NewSurface(1, 1));  // a line may have nothing to show
        texture.middle = middle;
    }
    texture.lastUsed = frameCount;
    return texture;
}

const Texture& Textures::Box(const BoxStyle& style, Vec2 pixels, float magnification) {
    const float corner = std::ceil(std::max(style.radius, style.outlineWidth) * magnification) + 1;
    const Vec2 size{std::min(pixels.x, 2 * corner + 2),
                    std::min(pixels.y, 2 * (corner + std::ceil(style.lip * magnification)) + 2)};
    auto found = std::ranges::find_if(boxes, [&](const BoxEntry& entry) {
        return entry.style == style && entry.magnification == magnification && entry.texture.size == size;
    });
    if (found == boxes.end()) {
        found = boxes.insert(boxes.end(), {style, magnification, Upload(*RasteriseBox(style, size, magnification))});
    }
    found->texture.lastUsed = frameCount;
    return found->texture;
}

const Texture& Textures::Video(const VideoFrame& frame, bool isNew) {
    const Vec2 size{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    if (video.size != size) {
        auto* made =
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        video = {Own(made, "cannot make a video texture"), size, true};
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
