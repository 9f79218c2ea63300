#pragma once

#include "Engine/Template.h"

namespace salita {

class Level2ToolSpawner;

/// Gives the spawner its six tools. The jar among them is only a jar.
void OfferEveryTool(Level2ToolSpawner& spawner);

/// A jar that catches fireflies, for a scene with a label named "FireflyCountText".
Template FireflyJar();

}  // namespace salita
