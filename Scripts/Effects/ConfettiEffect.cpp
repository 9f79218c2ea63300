/*
 * Works out each piece's place afresh from the seconds since it was shown, so no error builds up
 * from frame to frame. The random numbers drawn in OnEnable give each piece its own column, start
 * and pace.
 */
#include "Effects/ConfettiEffect.h"

#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Ui/Widget.h"

namespace salita {
namespace {

constexpr float Overshoot = 20;  // canvas pixels, so that a piece comes and goes out of sight

}  // namespace

void ConfettiEffect::OnEnable() {
    seconds = 0;
    pieces.clear();
    for (Object* child : Owner().Children())
        pieces.push_back({child, Random::Range(0, 1), Random::Range(0, 1), Random::Range(0.6f, 1.4f)});
    // Places the pieces at once, so that none is seen where it was left.
    OnFrame();
}

void ConfettiEffect::OnFrame() {
    seconds += Time::RealDelta();
    const Rect sky = Get<Widget>()->LocalRect().Grown(Overshoot);
    for (const Piece& piece : pieces) {
        // Held at 0 until the delay is used up, so the piece waits above the top. With a height of
        // 340, a speed of 170 and a pace of 1, a delay of 0.5 lasts one second.
        const float fallen = std::fmax(0, seconds * piece.pace * fallSpeed / sky.Size().y - piece.delay);
        const float turn = seconds * piece.pace * 3 + piece.delay * 40;
        piece.object->local = {
            .position = sky.At({piece.across, 1 - std::fmod(fallen, 1.0f)}) + Vec2{sway * std::sin(turn), 0},
            .rotation = turn * 50,
            .scale = {1, 0.65f + 0.35f * std::cos(turn * 2)},
        };
    }
}

}  // namespace salita
