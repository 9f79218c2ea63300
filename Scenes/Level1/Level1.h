#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The town street: Aling Linda's laundry, then the river.
void BuildStreet(Scene& scene);

/// The cove: herbs for Sirena's potion, then the dive under the cliff.
void BuildSirenaCove(Scene& scene);

/// The plaza at dusk: the Manananggal, then the tricycle.
void BuildPlaza(Scene& scene);

}  // namespace salita
