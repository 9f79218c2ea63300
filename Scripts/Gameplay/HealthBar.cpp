/*
 * Fills a health bar at once or over time, and formats the matching text.
 */
#include "Gameplay/HealthBar.h"

#include <fmt/core.h>

#include "Engine/Time.h"
#include "Ui/Slider.h"

namespace salita {

void ResetHealthBar(Slider* bar, int health, int maxHealth) {
    if (!bar) return;
    bar->minValue = 0;
    bar->maxValue = static_cast<float>(maxHealth);
    bar->wholeNumbers = true;
    bar->SetValue(static_cast<float>(health));
}

Routine AnimateHealthBarRoutine(Ref<Slider> bar, int health, float duration) {
    const float start = bar ? bar->Value() : 0;
    const auto target = static_cast<float>(health);
    for (float elapsed = 0; bar && elapsed < duration;) {
        elapsed += Time::Delta();
        bar->SetValue(Lerp(start, target, elapsed / duration));
        co_await NextFrame();
    }
    // Lands exactly on the target, and is the only step taken when the duration is zero.
    if (bar) bar->SetValue(target);
}

std::string HealthText(int health, int maxHealth) {
    return fmt::format("{} / {}", health, maxHealth);
}

}  // namespace salita
