#pragma once

#include <memory>

#include "Graphics/BoxStyle.h"
#include "Graphics/Font.h"
#include "Graphics/PictureReader.h"

struct SDL_Renderer;

namespace salita {

struct Texture;
class Textures;
struct VideoFrame;

/// Draws on a window or a snapshot. Each shape is a rectangle in some local space and a pose that takes that space to
/// the canvas; a negative scale mirrors.
class Painter {
public:
    explicit Painter(SDL_Renderer& target);
    ~Painter();

    /// Has a new scene's pictures read, and lets go of all others. `reader` may be at work on them already.
    void KeepOnly(const std::vector<PictureFile>& files, std::unique_ptr<PictureReader> reader = {});
    void BeginFrame();

    /// Nothing is drawn outside this part of the canvas. Returns the clip that it replaces.
    Rect SetClip(const Rect& canvasRect);
    const Rect& Clip() const { return clip; }

    void Fill(const Rect& canvasRect, Color color);
    void DrawSprite(Sprite sprite, const Pose& pose, const Rect& rect, Color tint, const Rect& region = {{}, {1, 1}});

    /// Tiles and boxes are never turned.
    void DrawTiles(Sprite sprite, const Pose& pose, const Rect& rect, Vec2 tileSize, Vec2 shift, Color tint);
    void DrawBox(BoxStyle style, const Pose& pose, const Rect& rect, Color tint);

    /// Whether that box would leave nothing of `area` showing through.
    static bool BoxHides(const BoxStyle& style, const Pose& pose, const Rect& rect, Color tint, const Rect& area);

    /// `start` is the left end of the line, level with the middle of its capitals.
    void DrawText(const std::string& line, Font font, const Pose& pose, Vec2 start, Color color);

    void DrawVideo(const VideoFrame& frame, bool isNew, const Rect& canvasRect);

private:
    /// Device pixels run from the top left, like a texture's.
    Rect ToDevice(const Rect& canvasRect) const;
    Rect ToWholePixels(const Rect& canvasRect) const;
    float Magnification(const Pose& pose) const;

    void Copy(const Texture& texture, const Rect& source, const Rect& target, Color tint, const Pose& pose = {});

    SDL_Renderer& renderer;
    std::unique_ptr<Textures> textures;
    Rect clip;
    Rect screen;  // the whole canvas
    float scale = 1;
    float deviceHeight = 0;
};

}  // namespace salita
