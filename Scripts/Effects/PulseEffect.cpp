/*
 * Scales from the size noted at the start, not the current one, so it cannot creep. By default it
 * swings between 0.92 and 1.08 of that size.
 */
#include "Effects/PulseEffect.h"

#include "Engine/Time.h"

namespace salita {

float PulseEffect::Wave(float radiansPerSecond) {
    return static_cast<float>(std::sin(Time::RealNow() * radiansPerSecond));
}

void PulseEffect::OnStart() {
    originalScale = Owner().local.scale;
}

void PulseEffect::OnFrame() {
    Owner().local.scale = originalScale * (1 + pulseAmount * Wave(pulseSpeed));
}

}  // namespace salita
