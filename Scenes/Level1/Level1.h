#pragma once

#include "Engine/Scene.h"

namespace salita {

/// The town street: Aling Linda's laundry, then the river.
void BuildStreet(Scene& scene);

}  // namespace salita
