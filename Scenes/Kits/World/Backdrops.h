#pragma once

#include "Engine/Scene.h"

namespace salita {

enum class Backdrop { Town, Cove, Dusk, Village, Backyard, BaldForest, Mound, Grove, Gorge, Cave, Summit };

/// Where the camera rests while Dude stands on the ground at the left end of a level. The backdrops are drawn for it.
constexpr Vec2 HomeView{8.89f, 2.72f};

/// A place's sky, landmark, parallax layers, clouds and ambient sound, for a camera that stands where it starts.
void AddBackdrop(Scene& scene, Object& camera, Backdrop backdrop);

/// The set of tiles under Art/Terrain that suits a place.
std::string_view GroundOf(Backdrop backdrop);

}  // namespace salita
