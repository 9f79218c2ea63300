#pragma once

#include "Kits/Play/Level.h"

namespace salita {

class Level2ToolSpawner;

/// Adds the broom, the shovel, the seed, the watering can, the jar and the axe to a level's words.
Level2ToolSpawner& AddToolWords(Level& level);

/// Only one of each of those tools can exist. This makes one that is dragged into `rect`, a place in the world that
/// `barrier` shuts off, or down a chasm whose bank lies there, come back to Dude's feet for as long as the barrier
/// stands.
void KeepToolsOut(Object& barrier, const Rect& rect);

/// A rock 3 high that takes three blows of the axe.
Object& AddBoulder(Level& level, Vec2 foot);

}  // namespace salita
