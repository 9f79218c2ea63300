#pragma once

#include "Engine/Scene.h"

namespace salita {

/// Level 4, the last chapter's first stage: boulders, a chasm, a climb, a potion and an underground river.
void BuildCave(Scene& scene);

/// Level 5, its second stage: a climb by night, and both creatures at once.
void BuildSummit(Scene& scene);

}  // namespace salita
