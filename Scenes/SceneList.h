#pragma once

#include "Engine/Scene.h"

namespace salita {

/// Every scene of the game. The first one opens first.
std::vector<SceneEntry> AllScenes();

}  // namespace salita
