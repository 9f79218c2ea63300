/*
 * Lets the player climb while he touches the trigger area, by switching a flag on his
 * PlayerMovement; other colliders are ignored.
 */
#include "Gameplay/Player/Stairs.h"

#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void Stairs::OnTriggerEnter(Collider& other) {
    if (auto* movement = PlayerPart<PlayerMovement>(other)) movement->SetCanClimb(true);
}

void Stairs::OnTriggerExit(Collider& other) {
    if (auto* movement = PlayerPart<PlayerMovement>(other)) movement->SetCanClimb(false);
}

}  // namespace salita
