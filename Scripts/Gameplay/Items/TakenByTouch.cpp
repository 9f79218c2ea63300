/*
 * Blocks pickup by touch while a routine watches whether Dude still overlaps the item.
 */
#include "Gameplay/Items/TakenByTouch.h"

#include "Engine/Scene.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void TakenByTouch::WaitForDudeToStepClear() {
    waiting.Stop();
    waiting = StartRoutine(WatchDude());
}

Routine TakenByTouch::WatchDude() {
    const Object* dude = FindByTag(PlayerTag);
    const Ref<Collider> his = dude ? dude->Get<Collider>() : nullptr;
    const Ref<Collider> own = Get<Collider>();
    do {
        // Waits a step before the first test, and ends after it if either collider is missing. The
        // 0.05 margin asks for a small gap, not mere contact.
        co_await NextPhysicsStep();
    } while (his && own && own->Bounds().Grown(0.05f).Overlaps(his->Bounds()));
}

PlayerPickup* TakenByTouch::HandsOf(const Collider& other) const {
    return waiting ? nullptr : PlayerPart<PlayerPickup>(other);
}

}  // namespace salita
