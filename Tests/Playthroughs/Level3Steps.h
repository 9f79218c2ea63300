#pragma once

#include "Support/Playthrough.h"

namespace salita {

/// From the start of the grove to its open gate, with the hidden coin on the way.
void OpenThePadlocks(Player& game);

/// Walks into the start zone, and goes through the intro and, if it is new, the lore card.
void FaceTheKapre(Player& game);

/// Takes a slingshot and shoots at a child's pace, stepping back from the embers, until his health is gone.
void ShootTheKapre(Player& game);

/// From "Level3", just opened, to "ChapterCompleteScene".
void PlayLevel3(Player& game);

}  // namespace salita
