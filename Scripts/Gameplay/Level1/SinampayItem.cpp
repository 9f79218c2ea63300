#include "Gameplay/Level1/SinampayItem.h"

#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Level1/SinampayCollectible.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/PlayerPart.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Physics/Body.h"

namespace salita {

void SinampayItem::OnCreate() {
    body = Get<Body>();
    itemCollider = Get<Collider>();
}

void SinampayItem::FallDown() {
    if (std::exchange(hasFallen, true)) return;
    canPickupTime = Time::Now() + pickupDelay;
    if (!body) return;
    body->Stop();
    body->type = BodyType::Dynamic;
    body->gravityScale = fallGravity;
}

void SinampayItem::OnCollisionEnter(Collider& other) {
    if (isCarried || Time::Now() < canPickupTime) return;
    auto* hands = PlayerPart<PlayerPickup>(other);
    if (!hands || !hands->TryCarrySinampay(this)) return;
    // A rider let off onto the piece can carry it before its cloth has felt him; what he carries counts all the same.
    if (auto* cloth = Owner().GetInChildren<SinampayCollectible>()) cloth->Collect(hands);
    if (auto* manager = FindFirst<PuzzleManager>()) manager->OnSinampayPickedUp();
}

void SinampayItem::PickUp(Object& holdPoint) {
    isCarried = true;
    SetSimulated(body, itemCollider, false);
    Owner().AttachTo(holdPoint);
}

}  // namespace salita
