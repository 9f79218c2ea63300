#pragma once

#include "Engine/Object.h"

namespace salita {

/// The pages that greet a child in the first level. They show at once; "Close tutorial" is on every one of them.
void AddTutorial(Object& canvas);

}  // namespace salita
