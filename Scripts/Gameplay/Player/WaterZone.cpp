/*
 * Switches the player's PlayerMovement to underwater when a collider tagged as his enters the
 * trigger area, and back when one leaves; other colliders change nothing.
 */
#include "Gameplay/Player/WaterZone.h"

#include "Core/Log.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void WaterZone::OnTriggerEnter(Collider& other) {
    if (auto* movement = PlayerPart<PlayerMovement>(other)) {
        movement->SetUnderwater(true);
        Log::Info("Dude is swimming!");
    }
}

void WaterZone::OnTriggerExit(Collider& other) {
    if (auto* movement = PlayerPart<PlayerMovement>(other)) {
        movement->SetUnderwater(false);
        Log::Info("Dude left the water.");
    }
}

}  // namespace salita
