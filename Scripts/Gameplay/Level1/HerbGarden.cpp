/*
 * Resets the herb stretch from a record made at the start.
 */
#include "Gameplay/Level1/HerbGarden.h"

#include "Engine/Scene.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Level1/Sirena.h"
#include "Physics/Body.h"
#include "Shell/AudioManager.h"

namespace salita {

void HerbGarden::OnStart() {
    // Recorded before play, because herbs that are gone later can no longer tell where they grew.
    for (const PlantIngredient* herb : FindAll<PlantIngredient>())
        plantings.push_back({herb->myPlantType, herb->Position()});
}

void HerbGarden::TryAgain() {
    AudioManager::PlayClick();
    for (const auto& panel : slipPanels) Hide(panel);
    if (sirena) sirena->StartAfresh();
    // Clears the leftover herbs before replanting, or uncut ones would stand twice.
    for (const PlantIngredient* herb : FindAll<PlantIngredient>()) herb->Owner().Destroy();
    for (const auto& [type, foot] : plantings) herbPrefabs.at(static_cast<std::size_t>(type)).Spawn(foot);
    // The garden is renewed even when there is no Dude or starting point to reset.
    if (!dude || !startPoint) return;

    if (auto* herbs = dude->Get<PlayerInventory>()) herbs->ResetInventory();
    dude->SetActive(true);
    dude->SetPosition(startPoint->Position());
    if (auto* body = dude->Get<Body>()) body->Stop();
}

}  // namespace salita
