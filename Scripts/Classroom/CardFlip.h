#pragma once

#include "Engine/Component.h"

namespace salita {

/// Turns a card over: squeezes it to a line, swaps its faces and widens it again.
struct CardFlip {
    Ref<Object> card;
    Vec2 fullScale{1, 1};
    float duration = 0;              // seconds, for both halves together
    float (*frameTime)() = nullptr;  // Time::Delta or Time::RealDelta
};

/// Await it from a routine. `swapFaces` is called in the middle, while the card is edge on.
Routine TurnCardOver(CardFlip flip, std::function<void()> swapFaces);

}  // namespace salita
