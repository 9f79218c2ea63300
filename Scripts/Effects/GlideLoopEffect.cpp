/*
 * One round lasts 2.8 seconds by default: 0.7 at the start, 1.4 gliding, 0.7 at the end. Clamp01
 * makes both rests.
 */
#include "Effects/GlideLoopEffect.h"

#include "Engine/Time.h"

namespace salita {

void GlideLoopEffect::OnFrame() {
    elapsed = std::fmod(elapsed + Time::RealDelta(), glideSeconds + 2 * restSeconds);
    Owner().local.position = start + distance * EaseInOut(Clamp01((elapsed - restSeconds) / glideSeconds));
}

}  // namespace salita
