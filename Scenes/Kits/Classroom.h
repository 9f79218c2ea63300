#pragma once

#include "Kits/Page.h"

/// What the completion screen, the leaderboard and the quizzes share.
namespace salita {

/// Paper that flutters down over the whole parent.
Object& AddConfetti(Object& parent);

/// A vertical list, with a bar at its right that shows how far it is scrolled.
ScrollView& AddListWithBar(Object& parent, std::string name, const Place& place);

}  // namespace salita
