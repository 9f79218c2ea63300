#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The sound and music players. Every scene may add them, so that it also sounds when opened directly: the first pair
/// stays, and later ones remove themselves.
void AddSoundPlayers(Scene& scene);

}  // namespace salita
