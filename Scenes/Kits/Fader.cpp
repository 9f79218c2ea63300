/*
 * Lays a touch-blocking box over a scene on its own canvas and gives its CanvasGroup to the
 * returned SceneFader.
 */
#include "Kits/Fader.h"

#include "Kits/Controls.h"

namespace salita {

SceneFader& AddFader(Scene& scene) {
    Object& cover = AddBox(AddCanvas(scene, "Fader", Theme::Cover), "Cover", Whole, {Theme::Night});
    cover.Get<Widget>()->blocksTouches = true;
    auto& fader = cover.Add<SceneFader>();
    fader.fadeCanvasGroup = cover.Add<CanvasGroup>();
    return fader;
}

}  // namespace salita
