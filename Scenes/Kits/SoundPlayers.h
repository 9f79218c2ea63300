#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The sound and music players. Every scene may add them, so that it also sounds when opened directly: the first pair
/// stays, and later ones remove themselves.
void AddSoundPlayers(Scene& scene);

/// Plays a sound again and again for as long as the scene is open.
void AddSoundLoop(Scene& scene, std::string sound);

/// The same for the quiet sound of a place.
void AddAmbience(Scene& scene, std::string_view place);

}  // namespace salita
