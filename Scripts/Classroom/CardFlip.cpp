/*
 * Scales a card's width to nothing and back, one step a frame.
 */
#include "Classroom/CardFlip.h"

namespace salita {
namespace {

constexpr float ShortestHalf = 0.01f;  // seconds

Routine ChangeWidth(CardFlip flip, float fromShare, float toShare) {
    // Keeps the division below from dividing by zero when the duration is 0.
    const float half = std::fmax(ShortestHalf, flip.duration / 2);
    for (float elapsed = 0; flip.card && elapsed < half;) {
        elapsed += flip.frameTime();
        flip.card->local.scale = flip.fullScale * Vec2{Lerp(fromShare, toShare, elapsed / half), 1};
        co_await NextFrame();
    }
}

}  // namespace

Routine TurnCardOver(CardFlip flip, std::function<void()> swapFaces) {
    co_await ChangeWidth(flip, 1, 0);
    // Runs even if the card vanished during the first half.
    swapFaces();
    co_await ChangeWidth(flip, 0, 1);
}

}  // namespace salita
