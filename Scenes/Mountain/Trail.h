#pragma once

#include "Kits/Play/Level.h"

/// What the cave and the summit share.
namespace salita {

/// A soft light that swells and sinks.
void AddGlow(Level& level, Vec2 centre, float radius, Color color);

void AddTorches(Level& level, std::initializer_list<float> places, float y);

/// Blue and violet by turns, each in its own light.
void AddCrystals(Level& level, std::initializer_list<float> places, float y);

/// The mist between two banks, and the way back from a fall into it to a place `setBack` before the left one.
void AddChasm(Level& level, Vec2 leftBank, float right, float setBack = 1.2f);

/// The zone, from `x` to the level's right end, that records the stage and opens `nextScene`.
void AddStageEnd(Level& level, float x, std::string nextScene);

}  // namespace salita
