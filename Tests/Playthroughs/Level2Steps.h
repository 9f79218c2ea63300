#pragma once

#include "Gameplay/Level2/TrashItem.h"
#include "Support/Playthrough.h"

namespace salita {

/// Walks to a bin and presses its button.
void PutInBin(Player& game, TrashCategory category);

/// With the broom in hand and all nine pieces lying where they began, up to the open success panel.
void SortTheTrash(Player& game);

/// From the village, just opened, to the chapter's result.
void PlayLevel2(Player& game);

}  // namespace salita
