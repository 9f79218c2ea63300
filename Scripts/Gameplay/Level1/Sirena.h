#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

/// Brews one potion from the herbs that Dude brings into her area. Anything but the exact recipe is toxic.
class Sirena : public Component {
public:
    int reqPlant1 = 3;
    int reqPlant2 = 1;
    int reqPlant3 = 2;
    int reqPlant4 = 1;
    Template potionPrefab;
    Ref<Object> potionSpawnPoint;
    Ref<Object> gameOverUI;
    Ref<Object> successUI;
    Ref<Object> recipePanel;

    /// Only until the potion is made.
    void ShowRecipePanel();

    /// Pours away the potion she made, if any, and waits for herbs again.
    void StartAfresh();

private:
    void OnTriggerEnter(Collider& other) override;

    bool potionSpawned = false;
    Ref<Object> potion;
};

}  // namespace salita
