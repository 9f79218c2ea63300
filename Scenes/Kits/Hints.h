#pragma once

#include "Kits/Level.h"

/// What tells the child what to do next, for as long as it is true.
namespace salita {

using Condition = std::function<bool()>;

void ShowWhile(Level& level, Object& target, Condition holds);

/// The second row lies under a boss's health bar, or the tally of herbs.
enum class HintRow { First, Second };

/// A banner with a picture. It gives way to the word box.
Label& AddHint(Level& level, std::string_view picture, std::string text, Condition holds, HintRow row = HintRow::First);

/// A speech bubble of two short lines, whose tail ends at `tip`.
void AddRemark(Level& level, Vec2 tip, std::string text, Condition holds);

}  // namespace salita
