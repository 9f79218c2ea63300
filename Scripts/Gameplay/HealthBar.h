#pragma once

#include "Engine/Component.h"

namespace salita {

class Slider;

/// Gives the bar its range and shows `health` at once. Skips a missing bar.
void ResetHealthBar(Slider* bar, int health, int maxHealth);

/// Moves the bar to `health` over some game seconds.
Routine AnimateHealthBarRoutine(Ref<Slider> bar, int health, float duration);

std::string HealthText(int health, int maxHealth);

}  // namespace salita
