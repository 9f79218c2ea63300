#pragma once

#include "Gameplay/Bosses/KapreBoss.h"
#include "Kits/Folklore/Bosses.h"

namespace salita {

/// The width of the gap that he spans.
constexpr float KapreGorge = 5;

/// He stands just left of `brink`, the near lip of a gorge that the scene digs, and bars the way up to the ceiling.
/// Beaten, he topples across it and lies there, a step high, until the defeat panel's button stands him up again.
/// He is 6.7 tall, and his front is 3.2 from the brink.
KapreBoss& AddKapre(Level& level, Encounter& encounter, Vec2 brink);

}  // namespace salita
