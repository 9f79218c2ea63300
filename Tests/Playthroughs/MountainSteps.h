#pragma once

#include "Support/Playthrough.h"

namespace salita {

/// From the cave's mouth past the last boulder, with empty hands.
void BreakTheBoulders(Player& game);

/// From there over the chasms and up to the recipe board, with the hidden coin on the way.
void ClimbToTheGarden(Player& game);

/// From there, with the scissors or without, to the safe potion's reward.
void BrewThePotion(Player& game);

/// From "Level4", just opened, to "ChapterCompleteScene".
void PlayLevel4(Player& game);

/// From the camp to the signs before the battle, with the hidden coin on the way.
void ClimbTheMountain(Player& game);

/// With a weapon in hand, from the checkpoint into the battle.
void EnterTheBattle(Player& game);

/// The same, with garlic.
void FaceBothCreatures(Player& game);

/// Presses `button` at a child's pace and steps back from what is fired at Dude, until the creature of that name has
/// no points left.
void Beat(Player& game, std::string_view creature, std::string_view button);

/// From the start of the battle, on the bough, to "EndingScene".
void WinTheSummit(Player& game);

/// From "Level5", just opened, through the ending, to "ChapterCompleteScene".
void PlayLevel5(Player& game);

}  // namespace salita
