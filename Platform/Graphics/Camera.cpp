/*
 * Collects the scene's drawables, sorts them back to front and has each draw itself through one
 * shared view.
 */
#include "Graphics/Camera.h"

#include <algorithm>

#include "Engine/Scene.h"
#include "Engine/Screen.h"
#include "Graphics/Drawable.h"

namespace salita {

Camera* Camera::Main() {
    return FindFirst<Camera>();
}

Pose Camera::View() const {
    constexpr float Zoom = Screen::PixelsPerUnit;
    // At (1, 0) on a 1280×720 canvas, the world's origin lands at (568, 360).
    return {Screen::Current().Canvas().Centre() - Position() * Zoom, 0, {Zoom, Zoom}};
}

void Camera::Draw(Painter& painter) const {
    auto drawables = FindAll<Drawable>();
    // Stable, so that equals keep FindAll's order, oldest first.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable* a, const Drawable* b) {
        return std::pair(a->sortingLayer, a->sortingOrder) < std::pair(b->sortingLayer, b->sortingOrder);
    });
    const Pose view = View();
    for (const Drawable* drawable : drawables) {
        if (drawable->IsEnabled()) drawable->Draw(painter, view);
    }
}

}  // namespace salita
