#pragma once

#include "Support/Playthrough.h"

namespace salita {

/// From the tutorial to all five pieces and the hidden coin's reward, ending in the air over the hut with wings on.
void FetchTheLaundry(Player& game);

/// From the tutorial to the laundry's reward, with all five pieces and the hidden coin.
void FetchAndDeliverTheLaundry(Player& game);

/// Over a typed bridge to the far bank, closing its panel.
void CrossTheRiver(Player& game);

/// From the cove's start to Sirena's shore, cutting just what the recipe asks for.
void GatherTheHerbs(Player& game);

/// From anywhere before Sirena, with herbs, to whatever panel her potion brings.
void DrinkThePotion(Player& game);

/// From the road into the plaza, through the intro and the lore card if it is new, to the start of the fight.
void MeetTheManananggal(Player& game);

/// Throws what Dude holds from where he stands, at a child's pace and jumping her shots, until the reward is offered.
void BeatTheManananggal(Player& game);

/// From the street, just opened, to ChapterCompleteScene, with every reward. It also serves for a replay.
void PlayLevel1(Player& game);

}  // namespace salita
