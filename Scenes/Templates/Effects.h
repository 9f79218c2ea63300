#pragma once

#include "Engine/Template.h"

namespace salita {

Template SlingshotStone();

/// What a boss fires. `picture` is under Art/Items.
Template BossProjectile(std::string picture);

/// A burst of smoke that swells, fades and removes itself.
Template Poof();

}  // namespace salita
