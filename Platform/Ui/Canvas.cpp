/*
 * Sorts the screen's canvases and starts their painting with a brush as large as the screen. A
 * WorldCanvas starts its children from its object's place in the camera's view instead.
 */
#include "Ui/Canvas.h"

#include <algorithm>

#include "Engine/Scene.h"
#include "Engine/Screen.h"

namespace salita {

std::vector<Canvas*> Canvas::BackToFront() {
    auto canvases = FindAll<Canvas>();
    // Stable, so that canvases of equal order keep their order from FindAll.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->order < b->order; });
    return canvases;
}

void Canvas::Draw(Painter& painter) const {
    Paint(painter, {.rect = Screen::Current().Canvas()});
}

bool Canvas::HidesScreen() const {
    const Rect screen = Screen::Current().Canvas();
    return Hides({.rect = screen}, screen);
}

void WorldCanvas::Draw(Painter& painter, const Pose& view) const {
    const Pose pose = Owner().DrawnPose();
    // Abs keeps a mirrored object from mirroring its words.
    const Widget::Brush brush{.pose = {view.ToOuter(pose.position), 0, pose.scale.Abs()}};
    for (const Object* child : Owner().Children()) {
        if (const auto* widget = child->Get<Widget>()) widget->Paint(painter, brush);
    }
}

}  // namespace salita
