#pragma once

#include "Support/Playthrough.h"

namespace salita {

/// From the tutorial to the laundry's reward, with all five pieces and the hidden coin.
void FetchAndDeliverTheLaundry(Player& game);

/// Over a typed bridge to the far bank, closing its panel.
void CrossTheRiver(Player& game);

}  // namespace salita
