/*
 * Paints into a surface in memory through a software renderer, then writes that surface to a file,
 * making its folder first.
 */
#include "Graphics/Snapshot.h"

#include "Engine/Screen.h"
#include "Graphics/Painter.h"
#include "Graphics/Png.h"
#include "Graphics/Sdl.h"

namespace salita {

void SaveSnapshot(const std::filesystem::path& file, const std::function<void(Painter&)>& draw) {
    const Vec2 pixels = Screen::Current().pixels;
    // Textures take this hint when they are created, so it is set before `draw`.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const auto surface = NewSurface(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw");
    Painter painter(*renderer);
    draw(painter);
    // SDL may still hold queued drawing, which must reach the surface before it is saved.
    SDL_RenderFlush(renderer.get());

    std::filesystem::create_directories(file.parent_path());
    Png::Write(*surface, file);
}

}  // namespace salita
