#pragma once

#include "Support/Playthrough.h"

/// What the player does in more than one level.
namespace salita {

/// Taps through a conversation that is open. The second line is saved as a screenshot, if it is given a name.
void HearOut(Player& game, const std::string& screenshot = {});

/// Closes the success panel, and takes the reward unless it was paid before.
void ContinueAndClaim(Player& game);

/// Waits until Dude has the hidden coin, and claims its reward unless it was paid before: then none is offered.
void TakeTheHiddenCoin(Player& game);

/// Waits for the panel that a beaten boss leaves, which on a replay promises no coin.
void AwaitTheBossReward(Player& game);

/// Each of these types its thing where Dude stands.
void ClimbALadder(Player& game, float feetY);
void BounceTo(Player& game, float x);
void LayABridge(Player& game, std::string_view point);

/// With the scissors in hand.
void CutHerbs(Player& game, std::initializer_list<float> places);

}  // namespace salita
