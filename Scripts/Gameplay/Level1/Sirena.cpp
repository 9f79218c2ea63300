#include "Gameplay/Level1/Sirena.h"

#include "Core/Log.h"
#include "Gameplay/Level1/Potion.h"
#include "Gameplay/Player/PlayerInventory.h"
#include "Gameplay/PlayerPart.h"

namespace salita {

void Sirena::ShowRecipePanel() {
    if (!potionSpawned) Show(recipePanel);
}

void Sirena::OnTriggerEnter(Collider& other) {
    auto* herbs = PlayerPart<PlayerInventory>(other);
    if (potionSpawned || !herbs || !potionPrefab || !potionSpawnPoint) return;
    if (herbs->GetTotalPlants() == 0) return Log::Info("Dude is just talking. No plants to turn in yet.");

    Log::Info("Dude brought plants! Evaluating the recipe...");
    if (auto* potion = potionPrefab.Spawn(potionSpawnPoint->Position()).Get<Potion>()) {
        potion->isToxic = herbs->plant1Count != reqPlant1 || herbs->plant2Count != reqPlant2 ||
                          herbs->plant3Count != reqPlant3 || herbs->plant4Count != reqPlant4;
        potion->gameOverPanel = gameOverUI;
        potion->successPanel = successUI;
    }
    herbs->ResetInventory();
    potionSpawned = true;
    Hide(recipePanel);
}

}  // namespace salita
