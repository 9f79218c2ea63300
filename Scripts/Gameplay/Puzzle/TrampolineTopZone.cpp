/*
 * Turns contact with the zone into an upward push: a player part is passed to its movement
 * component, while a loose tool's body gets its impulse here. Leaving the zone forgets the body's
 * last bounce, so a returning tool need not wait.
 */
#include "Gameplay/Puzzle/TrampolineTopZone.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/PlayerPart.h"
#include "Physics/Body.h"

namespace salita {

void TrampolineTopZone::OnTriggerEnter(Collider& other) {
    if (auto* movement = PlayerPart<PlayerMovement>(other)) movement->TryTrampolineBounce(jumpMultiplier);
    if (!other.HasTag(PlayerTag) && other.GetInParents<PanungkitTool>()) TryBounceTool(other);
}

void TrampolineTopZone::TryBounceTool(const Collider& other) {
    Body* body = other.AttachedBody();
    if (!body || body->Owner().Parent() || !body->simulated) return;
    // Inserts only for an unseen id, so a first contact skips the cooldown; at 0.15, a contact 0.1
    // seconds later is ignored.
    const auto [last, isFirst] = lastToolBounceTimes.try_emplace(body->Owner().Id());
    if (!isFirst && Time::Now() - last->second < toolBounceCooldown) return;

    last->second = Time::Now();
    body->type = BodyType::Dynamic;
    // Clears upward speed before the impulse, so repeated bounces do not add up: 3 becomes 0,
    // while -2 stays.
    body->velocity.y = std::min(body->velocity.y, 0.0f);
    body->AddImpulse({0, toolBounceForce});
}

void TrampolineTopZone::OnTriggerExit(Collider& other) {
    if (const Body* body = other.AttachedBody()) lastToolBounceTimes.erase(body->Owner().Id());
}

}  // namespace salita
