/*
 * Gives objects their movement by adding a component that goes on working after the call: an
 * Animator with a single clip, or one of the effects with its numbers set.
 */
#include "Kits/Motion.h"

#include "Effects/ConfettiEffect.h"
#include "Effects/PulseAndFloatEffect.h"
#include "Graphics/Animator.h"
#include "Kits/Interface/Controls.h"

namespace salita {

void Animate(Object& object, std::function<void(float)> motion) {
    object.Add<Animator>().clips = {{.motion = std::move(motion)}};
}

void AddBobbing(Object& object, float height) {
    auto& effect = object.Add<PulseAndFloatEffect>();
    effect.pulseAmount = 0.04f;
    effect.floatSpeed = 3;
    effect.floatAmount = height;
}

void AddFloating(Object& widget) {
    // Without the pulse only the float is left, at the effect's own speed and height.
    widget.Add<PulseAndFloatEffect>().pulseAmount = 0;
}

Object& AddConfetti(Object& parent) {
    constexpr Color Papers[] = {Theme::Red, Theme::Gold, Theme::Blue, Theme::Green, Theme::White};
    constexpr int PiecesOfEach = 14;

    Object& confetti = AddGroup(parent, "Confetti");
    for (int piece = 0; piece < PiecesOfEach; ++piece) {
        // One paper of each colour per round, so 14 rounds of five make 70 pieces with the colours
        // evenly mixed.
        for (const Color paper : Papers) AddBox(confetti, "Paper", {.size = {16, 11}}, {.fill = paper, .radius = 2});
    }
    confetti.Add<ConfettiEffect>();
    return confetti;
}

}  // namespace salita
