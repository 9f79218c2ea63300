/*
 * Reads and sets the clock held by the current Runtime; nothing is cached here, and a new scale is
 * stored exactly as given.
 */
#include "Engine/Time.h"

#include "Engine/Runtime.h"

namespace salita::Time {

float Delta() {
    return Runtime::Current().clock.delta;
}

float RealDelta() {
    return Runtime::Current().clock.realDelta;
}

double Now() {
    return Runtime::Current().clock.now;
}

double RealNow() {
    return Runtime::Current().clock.realNow;
}

float Scale() {
    return Runtime::Current().clock.scale;
}

void SetScale(float scale) {
    Runtime::Current().clock.scale = scale;
}

}  // namespace salita::Time
