#pragma once

#include "Engine/Scene.h"
#include "Shell/SceneFader.h"

namespace salita {

/// The cover that fades the scene in, and out again on the way to another.
SceneFader& AddFader(Scene& scene);

}  // namespace salita
