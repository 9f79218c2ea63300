#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The "Pause" button on the HUD, and the menu it opens: "Resume", "Restart", "How to play" and "Home".
void AddPauseMenu(Scene& scene, Object& hudCanvas);

}  // namespace salita
