/*
 * Adds a vertical swing to the inherited pulse. Both overrides call the base first, or the scale
 * would stay still.
 */
#include "Effects/PulseAndFloatEffect.h"

namespace salita {

void PulseAndFloatEffect::OnStart() {
    PulseEffect::OnStart();
    originalPosition = Owner().local.position;
}

void PulseAndFloatEffect::OnFrame() {
    PulseEffect::OnFrame();
    Owner().local.position = originalPosition + Vec2{0, floatAmount * Wave(floatSpeed)};
}

}  // namespace salita
