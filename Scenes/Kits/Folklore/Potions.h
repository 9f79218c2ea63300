#pragma once

#include <array>

#include "Kits/Play/Level.h"

namespace salita {

/// How many of each herb, by PlantType: red gumamela, blue spike, yellow berries, purple fern.
using Recipe = std::array<int, 4>;

/// Named "Herb 1" to "Herb 4" by its kind. Keep herbs more than 3 apart: a cut takes any within reach.
Object& AddHerb(Level& level, PlantType type, Vec2 foot);

/// Makes the herbs, Sirena and her deep water a stretch of their own. Drowning, a toxic potion or one herb too many
/// then send Dude back to `feet`, with every herb grown again, his hands and the cauldron empty. Add it before Sirena
/// and the water; without it, a slip restarts the scene.
void AddGardenCheckpoint(Level& level, Vec2 feet);

/// The recipe in pictures, on a board 5 wide and 4 high.
Object& AddRecipeBoard(Level& level, Vec2 foot, const Recipe& recipe);

/// Sirena, who brews as soon as Dude comes within 2.5 of her with any herb, and her cauldron 2.6 to her right. The
/// potion floats over it, a jump above the path. With her come the HUD's button "Recipe" (closed by "Close recipe"),
/// the tally of what Dude carries, and the toxic potion's panel.
Object& AddSirena(Level& level, Vec2 foot, const Recipe& recipe);

/// Water that fills `rect` and drowns Dude until he has drunk, with its panel. At either end it has a shallow step,
/// 1.4 wide, from which he can jump onto a bank up to 0.5 above the surface. Add it before the banks and the bed.
void AddDeepWater(Level& level, const Rect& rect);

}  // namespace salita
