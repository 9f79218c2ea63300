#pragma once

#include "Engine/Math.h"

namespace salita {

class PuzzleManager;

/// A bridge's origin is the middle of its walking surface, so that one of any size snaps level with the banks.
constexpr Vec2 BridgeDeckPivot{0.5f, 24.0f / 84};

/// Gives the manager the thirteen things that a word can make.
void OfferEveryWord(PuzzleManager& manager);

}  // namespace salita
