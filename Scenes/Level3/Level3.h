#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The balete grove: four padlocks, and the old gate that they hold shut.
void BuildGrove(Scene& scene);

/// The gorge at sunset, where the Kapre becomes the bridge.
void BuildKapreBridge(Scene& scene);

}  // namespace salita
