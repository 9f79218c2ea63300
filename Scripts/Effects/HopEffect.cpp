/*
 * Each half wave of the sine, made positive, is one hop, hence Pi and not twice Pi for each hop.
 */
#include "Effects/HopEffect.h"

#include "Engine/Time.h"

namespace salita {

void HopEffect::OnStart() {
    ground = Owner().local.position.y;
}

void HopEffect::OnFrame() {
    const auto arc = static_cast<float>(std::abs(std::sin(Time::RealNow() * hopsPerSecond * Pi)));
    Owner().local.position.y = ground + height * arc;
}

}  // namespace salita
