#pragma once

#include <random>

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

/// From the foot of the first cliff up a ladder that Dude types and stands against it.
void ClimbTheCliff(Player& game);

/// From the top of that cliff over the stepping stones, as a child jumps them: from a run-up that it guesses, and at
/// times too early or too late. Returns how far back each fall put him.
std::vector<float> JumpTheStones(Player& game, std::minstd_rand& dice);

/// From the camp to the signs before the battle, by the ways that the signs name, with the hidden coin on the way.
/// Returns how far back each fall on the stones put him.
std::vector<float> ClimbTheMountain(Player& game, unsigned seed = 1);

/// With a weapon in hand, from the checkpoint into the battle.
void EnterTheBattle(Player& game);

/// The same, with garlic.
void FaceBothCreatures(Player& game);

/// Presses `button` at a child's pace and steps back from what is fired at Dude, until the creature of that name has
/// no points left.
void Beat(Player& game, std::string_view creature, std::string_view button);

/// From the start of the battle, garlic in hand, to "EndingScene": the Manananggal first, then the Kapre.
void WinTheSummit(Player& game);

/// From "Level5", just opened, through the ending, to "ChapterCompleteScene", by the ways that the signs name: the
/// slingshot for the Kapre and then garlic for the Manananggal. Returns how far back each fall on the stones put him.
std::vector<float> PlayLevel5AsAChild(Player& game, unsigned seed);

/// The same, as the first child.
void PlayLevel5(Player& game);

}  // namespace salita
