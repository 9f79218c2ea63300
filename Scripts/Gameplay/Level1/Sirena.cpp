/*
 * Turns the herbs that Dude brings into one potion, then takes no more until StartAfresh clears
 * the flag. The verdict is settled at brewing and handed to the potion along with the panels it
 * may open.
 */
#include "Gameplay/Level1/Sirena.h"

#include "Core/Log.h"
#include "Gameplay/Level1/Potion.h"
#include "Gameplay/Player/PlayerInventory.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void Sirena::ShowRecipePanel() {
    if (!potionSpawned) Show(recipePanel);
}

void Sirena::StartAfresh() {
    Destroy(std::exchange(potion, nullptr));
    potionSpawned = false;
}

void Sirena::OnTriggerEnter(Collider& other) {
    auto* herbs = PlayerPart<PlayerInventory>(other);
    if (potionSpawned || !herbs || !potionPrefab || !potionSpawnPoint) return;
    if (herbs->GetTotalPlants() == 0) return Log::Info("Dude is just talking. No plants to turn in yet.");

    Log::Info("Dude brought plants! Evaluating the recipe...");
    potion = potionPrefab.Spawn(potionSpawnPoint->Position());
    if (auto* brew = potion->Get<Potion>()) {
        // Too many is as wrong as too few: with the default 3, 1, 2, 1, a fourth herb of the first
        // type makes it toxic. The counts must be read before ResetInventory runs.
        brew->isToxic = herbs->plant1Count != reqPlant1 || herbs->plant2Count != reqPlant2 ||
                        herbs->plant3Count != reqPlant3 || herbs->plant4Count != reqPlant4;
        brew->gameOverPanel = gameOverUI;
        brew->successPanel = successUI;
    }
    herbs->ResetInventory();
    potionSpawned = true;
    Hide(recipePanel);
}

}  // namespace salita
