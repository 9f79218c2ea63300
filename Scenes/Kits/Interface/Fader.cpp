/*
 * Covers a canvas of its own with a night-coloured shade, and hands the fader the CanvasGroup on
 * that shade.
 */
#include "Kits/Interface/Fader.h"

#include "Kits/Interface/Controls.h"

namespace salita {

SceneFader& AddFader(Scene& scene) {
    Object& cover = AddShade(AddCanvas(scene, "Fader", Theme::Cover), "Cover", Theme::Night);
    auto& fader = cover.Add<SceneFader>();
    fader.fadeCanvasGroup = cover.Add<CanvasGroup>();
    return fader;
}

}  // namespace salita
