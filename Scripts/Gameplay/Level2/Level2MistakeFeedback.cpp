/*
 * A wrong deposit costs health and tints the screen, and one routine handle paces both: while the
 * routine runs, further mistakes cost nothing.
 */
#include "Gameplay/Level2/Level2MistakeFeedback.h"

#include <utility>

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Ui/Image.h"

namespace salita {

void Level2MistakeFeedback::OnCreate() {
    if (!playerHealth) playerHealth = FindFirst<PlayerHealth>();
    if (auto* widget = redScreenOverlay ? redScreenOverlay->Get<Widget>() : nullptr) widget->blocksTouches = false;
    SetOverlayAlpha(0);
}

void Level2MistakeFeedback::RegisterWrongBin() {
    if (flashRoutine) return;
    if (!playerHealth) return Log::Error("Level2MistakeFeedback has no PlayerHealth assigned.");
    if (playerHealth->IsDefeated()) return;

    // The exchange returns the old flag, so the bar is asked for on the first counted mistake and
    // not again.
    if (!std::exchange(healthBarHasBeenShown, true)) playerHealth->ShowHealthBar();
    flashRoutine = StartRoutine(FlashAndCoolDown());
    playerHealth->TakeDamage(damagePerMistake);
}

Routine Level2MistakeFeedback::FlashAndCoolDown() {
    SetOverlayAlpha(flashAlpha);
    co_await RealSeconds(flashHoldDuration);
    for (float elapsed = 0; elapsed < flashFadeDuration;) {
        // The last step can overshoot flashFadeDuration; SetOverlayAlpha clamps the result, so the
        // opacity can't drop below 0.
        elapsed += Time::RealDelta();
        SetOverlayAlpha(Lerp(flashAlpha, 0.0f, elapsed / flashFadeDuration));
        co_await NextFrame();
    }
    SetOverlayAlpha(0);

    // With the defaults, 0.85 - 0.08 - 0.3 leaves 0.47 seconds. If the flash outlasts the
    // cooldown, the flash alone sets the gap.
    const float remaining = mistakeCooldown - flashHoldDuration - flashFadeDuration;
    if (remaining > 0) co_await RealSeconds(remaining);
}

void Level2MistakeFeedback::SetOverlayAlpha(float alpha) {
    if (redScreenOverlay) redScreenOverlay->color.a = Clamp01(alpha);
}

}  // namespace salita
