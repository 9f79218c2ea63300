/*
 * Maps each plant type to its counter by the enum's order, and on reset zeroes the counters and
 * destroys the plants from a list already emptied.
 */
#include "Gameplay/Player/PlayerInventory.h"

namespace salita {

int& PlayerInventory::CountOf(PlantType type) {
    int* const counts[] = {&plant1Count, &plant2Count, &plant3Count, &plant4Count};
    return *counts[static_cast<int>(type)];
}

void PlayerInventory::ResetInventory() {
    plant1Count = plant2Count = plant3Count = plant4Count = 0;
    for (const auto& plant : std::exchange(attachedPlants, {})) Destroy(plant);
}

}  // namespace salita
