#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The village at sunrise, where Lolo tells what has happened.
void BuildLolosVillage(Scene& scene);

/// Nine pieces of trash and three bins.
void BuildFelyBackyard(Scene& scene);

/// Five trees to plant among the stumps.
void BuildBaldForest(Scene& scene);

/// Night: through the rocks for a jar of fireflies, and back to Nuno.
void BuildNunoMound(Scene& scene);

}  // namespace salita
