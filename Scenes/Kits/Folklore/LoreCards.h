#pragma once

#include "Classroom/LoreCardData.h"
#include "Classroom/LoreCardUnlockController.h"

namespace salita {

const LoreCardData& ManananggalCard();
const LoreCardData& KapreCard();

/// Hidden until it is asked to show. Its buttons are named "Flip card" and "Add to library".
LoreCardUnlockController& AddLoreCardPopup(Object& canvas, const LoreCardData& card);

}  // namespace salita
