/*
 * Animates the cover's alpha in real time, so fades run even while the game clock is stopped.
 */
#include "Shell/SceneFader.h"

#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Ui/Widget.h"

namespace salita {
namespace {

constexpr float BlockingAlpha = 0.95f;

}  // namespace

void SceneFader::OnStart() {
    // A fade-out requested before the start must not be undone by the opening fade.
    if (!fadeCanvasGroup || isFading) return;
    fadeCanvasGroup->alpha = 1;
    fadeCanvasGroup->blocksInput = true;
    StartRoutine(Fade(1, 0));
}

void SceneFader::FadeToScene(std::string sceneName) {
    if (std::exchange(isFading, true)) return;
    // Ends an opening fade still in progress, which would otherwise write the same alpha.
    StopAllRoutines();
    StartRoutine(FadeOutThenLoad(std::move(sceneName)));
}

Routine SceneFader::Fade(float from, float to) {
    // A missing cover or a zero duration skips the loop, so the load follows without delay.
    for (float elapsed = 0; fadeCanvasGroup && elapsed < fadeDuration;) {
        elapsed += Time::RealDelta();
        fadeCanvasGroup->alpha = Lerp(from, to, elapsed / fadeDuration);
        co_await NextFrame();
    }
    if (!fadeCanvasGroup) co_return;
    fadeCanvasGroup->alpha = to;
    // Input is blocked after fading to 1 and released after fading to 0.
    fadeCanvasGroup->blocksInput = to > BlockingAlpha;
}

Routine SceneFader::FadeOutThenLoad(std::string sceneName) {
    co_await Fade(0, 1);
    LoadScene(sceneName);
}

}  // namespace salita
