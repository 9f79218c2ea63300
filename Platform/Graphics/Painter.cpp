/*
 * Turns shapes given in canvas pixels into SDL draw calls in device pixels. BeginFrame must come
 * first in a frame, since it takes the scale, height and canvas that the conversions use. Each
 * draw method then drops what is invisible or outside the clip, gets a texture from Textures, and
 * works out which part of it goes where. Copy is the one place that hands textures to SDL, with
 * tint, blending, mirroring and rotation; plain boxes go through Fill instead.
 */
#include "Graphics/Painter.h"

#include <algorithm>
#include <array>

#include "Engine/Screen.h"
#include "Graphics/Textures.h"

namespace salita {
namespace {

// Shares outside 0 to 1 are clamped. An alpha of 0.999 rounds to 255 and so counts as opaque.
Uint8 Byte(float share) {
    return static_cast<Uint8>(std::lround(Clamp01(share) * 255));
}

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

// Rounds the two corners rather than the size, so that rectangles that touch still share an edge:
// 0.4 to 10.6 becomes 0 to 11.
SDL_Rect ToSdl(const Rect& rect) {
    const Vec2 corner = Rounded(rect.min), size = Rounded(rect.max) - corner;
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

Pose Upright(const Pose& pose) {
    return {pose.position, 0, pose.scale};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool IsPlain(const BoxStyle& style) {
    return style.radius == 0 && style.outlineWidth == 0 && style.lip == 0;
}

}  // namespace

Painter::Painter(SDL_Renderer& target) : renderer(target), textures(std::make_unique<Textures>(target)) {}

Painter::~Painter() = default;

void Painter::KeepOnly(const std::vector<PictureFile>& files, std::unique_ptr<PictureReader> reader) {
    textures->KeepOnly(files, std::move(reader));
}

void Painter::BeginFrame() {
    const Screen& current = Screen::Current();
    scale = current.Scale();
    deviceHeight = current.pixels.y;
    screen = current.Canvas();
    textures->BeginFrame();
    // SetClip converts through scale and deviceHeight, so it has to follow them. It also undoes
    // any clip left from the last frame.
    SetClip(screen);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
}

// The vertical axis turns over, so the canvas's upper edge becomes the smaller y. At scale 1.5 and
// height 1080, a canvas y of 0 to 100 becomes 930 to 1080.
Rect Painter::ToDevice(const Rect& canvasRect) const {
    return {{canvasRect.min.x * scale, deviceHeight - canvasRect.max.y * scale},
            {canvasRect.max.x * scale, deviceHeight - canvasRect.min.y * scale}};
}

Rect Painter::ToWholePixels(const Rect& canvasRect) const {
    const Rect device = ToDevice(canvasRect);
    return {Rounded(device.min), Rounded(device.max)};
}

// A pose scale of 1.2 gives ceil(0.95) = 1 and one of 1.3 gives ceil(1.05) = 2. Shrunken shapes
// are still rasterised at the screen's full scale.
float Painter::Magnification(const Pose& pose) const {
    // In whole steps, so that a pulse or a flip does not rasterise anew in every frame.
    return scale * std::max(1.0f, std::ceil(std::abs(pose.scale.y) - 0.25f));
}

Rect Painter::SetClip(const Rect& canvasRect) {
    const SDL_Rect device = ToSdl(ToDevice(canvasRect));
    SDL_RenderSetClipRect(&renderer, &device);
    // The clip is also kept in canvas pixels, because the draw methods test against it before they
    // ask for a texture.
    return std::exchange(clip, canvasRect);
}

void Painter::Fill(const Rect& canvasRect, Color color) {
    if (color.a <= 0) return;
    const bool isOpaque = Byte(color.a) == 255;
    SDL_SetRenderDrawColor(&renderer, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    // Over the whole screen, that is a clear, which software GL does without compiling a shader.
    if (isOpaque && Encloses(canvasRect, screen) && Encloses(clip, screen)) {
        // SDL's clear ignores the clip rectangle, which is why the clip too must enclose the
        // screen to get here.
        SDL_RenderClear(&renderer);
        return;
    }
    const SDL_Rect device = ToSdl(ToDevice(canvasRect));
    SDL_SetRenderDrawBlendMode(&renderer, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRect(&renderer, &device);
}

void Painter::Copy(const Texture& texture, const Rect& source, const Rect& target, Color tint, const Pose& pose) {
    const SDL_Rect from = ToSdl(source);
    if (from.w <= 0 || from.h <= 0 || target.Size().x <= 0 || target.Size().y <= 0) return;

    SDL_Texture* handle = texture.handle.get();
    // Premultiplied texels already carry their alpha in the colour, so fading has to dim the
    // colour as well: white at half alpha gets 128 in all four channels.
    const float weight = textures->ArePremultiplied() ? tint.a : 1;
    SDL_SetTextureColorMod(handle, Byte(tint.r * weight), Byte(tint.g * weight), Byte(tint.b * weight));
    SDL_SetTextureAlphaMod(handle, Byte(tint.a));
    const bool covers = texture.isOpaque && tint.a >= 1 && pose.rotation == 0;
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : textures->BlendMode());

    const SDL_FRect to{target.min.x, target.min.y, target.Size().x, target.Size().y};
    const int flips = (pose.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (pose.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise for positive degrees, so the minus makes a positive rotation
    // counterclockwise. Mirroring goes through the flags, because the target's size is never
    // negative.
    SDL_RenderCopyExF(&renderer, handle, &from, &to, -pose.rotation, nullptr, static_cast<SDL_RendererFlip>(flips));
}

void Painter::DrawSprite(Sprite sprite, const Pose& pose, const Rect& rect, Color tint, const Rect& region) {
    if (tint.a <= 0 || !pose.Enclose(rect).Overlaps(clip)) return;
    const Vec2 size = (rect.Size() * pose.scale).Abs();
    const Vec2 stretch = size * Vec2{1 / sprite.Size().x, 1 / sprite.Size().y};
    // The smaller stretch decides how fine a picture is asked for: a 100×50 sprite drawn at 200×50
    // stretches by 2 and 1, and passes on 1 times the scale.
    const Texture& texture = textures->Picture(sprite, scale * std::min(stretch.x, stretch.y));
    // A region counts from the bottom and a texture from the top, so region y 0.75 to 1 takes the
    // rows from 0 to a quarter of the height.
    const Rect source{Vec2{region.min.x, 1 - region.max.y} * texture.size,
                      Vec2{region.max.x, 1 - region.min.y} * texture.size};
    Copy(texture, source, ToDevice(Rect::Around(pose.ToOuter(rect.Centre()), size)), tint, pose);
}

void Painter::DrawTiles(Sprite sprite, const Pose& pose, const Rect& rect, Vec2 tileSize, Vec2 shift, Color tint) {
    const Rect area = Upright(pose).Enclose(rect);
    if (!area.Overlaps(clip)) return;
    const Texture& texture = textures->Picture(sprite, scale);
    const Rect seen = area.ClippedTo(clip);
    const Vec2 tile = (tileSize * pose.scale).Abs();
    // The pattern starts at the area's upper left corner, and a positive shift moves it left and
    // up. Rows count downwards from there.
    const Vec2 origin = area.At({0, 1}) + (shift * pose.scale.Abs()) * Vec2{-1, 1};
    // Rounding down, not towards zero, keeps the indices right for tiles left of or above the
    // origin.
    const auto tilesIn = [](float length, float step) { return static_cast<int>(std::floor(length / step)); };
    const auto corner = [&](int across, int down) {
        return origin + tile * Vec2{static_cast<float>(across), static_cast<float>(-down)};
    };
    // Takes canvas pixels within a tile to texture pixels; y is negative since rows run down.
    const Vec2 texels = texture.size * Vec2{1 / tile.x, -1 / tile.y};

    // Visits only the tiles that the clip lets through. With the origin at y 100, tiles 40 high
    // and 0 to 100 visible, rows 0 to 2 are drawn.
    for (int row = tilesIn(origin.y - seen.max.y, tile.y); row <= tilesIn(origin.y - seen.min.y, tile.y); ++row) {
        for (int column = tilesIn(seen.min.x - origin.x, tile.x); column <= tilesIn(seen.max.x - origin.x, tile.x);
             ++column) {
            // Tiles at the rim are cut, and their source with them: if 20 of 40 pixels remain at
            // the bottom, an 80-pixel texture gives rows 0 to 40.
            const Rect piece = Rect{corner(column, row + 1), corner(column + 1, row)}.ClippedTo(area);
            const Rect within = piece.Moved(-corner(column, row));
            const Rect source{within.At({0, 1}) * texels, within.At({1, 0}) * texels};
            // Neighbours round the same shared edge, so no gap opens between tiles.
            Copy(texture, source, ToWholePixels(piece), tint, Upright(pose));
        }
    }
}

bool Painter::BoxHides(const BoxStyle& style, const Pose& pose, const Rect& rect, Color tint, const Rect& area) {
    // Only a plain box is one rectangle, and only a whole byte of alpha lets nothing through.
    const Rect box = Upright(pose).Enclose(rect);
    return IsPlain(style) && Byte((style.fill * tint).a) == 255 && Encloses(box, area);
}

void Painter::DrawBox(BoxStyle style, const Pose& pose, const Rect& rect, Color tint) {
    const Rect area = Upright(pose).Enclose(rect);
    if (tint.a <= 0 || !area.Overlaps(clip)) return;
    if (IsPlain(style)) return Fill(area, style.fill * tint);

    const float magnification = Magnification(pose);
    const Vec2 pixels = Rounded(rect.Size() * magnification);
    if (pixels.x < 2 || pixels.y < 2) return;
    // Larger radii would make the corners overlap. A 200×60 box with a lip of 4 gets at most 28, a
    // pill.
    style.radius = std::min({style.radius, rect.Size().x / 2, (rect.Size().y - style.lip) / 2});
    const Texture& texture = textures->Box(style, pixels, magnification);

    // Nine slices: the corners keep their shape, and the two middle rows and columns stretch.
    const Rect target = ToWholePixels(area);
    // Leaves exactly two texels in the middle to stretch: a texture 21 wide splits into 9, 2 and
    // 10.
    const Vec2 before{std::floor(texture.size.x / 2) - 1, std::floor(texture.size.y / 2) - 1};
    const Vec2 after = texture.size - before - Vec2{2, 2};
    // Corners follow the box's size on screen: 300 rasterised pixels shown on 150 halve them.
    const Vec2 zoom = target.Size() * Vec2{1 / pixels.x, 1 / pixels.y};
    const std::array from{Vec2{}, before, texture.size - after, texture.size};
    const std::array to{target.min, Rounded(target.min + before * zoom), Rounded(target.max - after * zoom),
                        target.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Copy(texture, {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}},
                 {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, tint);
        }
    }
}

void Painter::DrawText(const std::string& line, Font font, const Pose& pose, Vec2 start, Color color) {
    const Rect rough{start - Vec2{0, font.size}, start + Vec2{font.Width(line), font.size}};
    if (line.empty() || color.a <= 0 || !pose.Enclose(rough).Overlaps(clip)) return;

    const float magnification = Magnification(pose);
    const Texture& texture = textures->Text(line, font, magnification);
    const Vec2 size = texture.size / magnification;
    // Canvas y runs upwards: a texture 40 high with its middle at 18 has its centre 2 below
    // `start`.
    const Vec2 centre = start + Vec2{size.x / 2, texture.middle / magnification - size.y / 2};
    const Rect target = ToDevice(Rect::Around(pose.ToOuter(centre), (size * pose.scale).Abs()));
    // The size is rounded apart from the corner, so a moving line does not change its width by a
    // pixel.
    const Vec2 corner = Rounded(target.min);
    Copy(texture, {{}, texture.size}, {corner, corner + Rounded(target.Size())}, color, pose);
}

void Painter::DrawVideo(const VideoFrame& frame, bool isNew, const Rect& canvasRect) {
    const Texture& texture = textures->Video(frame, isNew);
    Copy(texture, {{}, texture.size}, ToWholePixels(canvasRect), {});
}

}  // namespace salita
