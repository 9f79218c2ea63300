#pragma once

#include "Gameplay/Player/PlayerInventory.h"

namespace salita {

/// A herb that the scissors cut, once, onto the stack that Dude carries.
class PlantIngredient : public Component {
public:
    PlantType myPlantType = PlantType::Type1;

    void CutPlant(PlayerInventory* inventory);

private:
    bool isCollected = false;
};

}  // namespace salita
