/*
 * Offers the laundry to the puzzle manager on every contact with Dude, who therefore need not
 * leave and come back.
 */
#include "Gameplay/Level1/AlingLindaReceiver.h"

#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Puzzle/PuzzleManager.h"

namespace salita {

void AlingLindaReceiver::OnTriggerEnter(Collider& other) {
    if (puzzleManager && other.HasTag(PlayerTag))
        puzzleManager->DeliverSinampayToLinda(other.GetInParents<PlayerPickup>());
}

}  // namespace salita
