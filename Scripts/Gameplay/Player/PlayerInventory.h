#pragma once

#include "Engine/Component.h"

namespace salita {

enum class PlantType { Type1, Type2, Type3, Type4 };

/// The herbs that Dude has cut.
class PlayerInventory : public Component {
public:
    Ref<Object> plantHoldPoint;
    std::vector<Ref<Object>> attachedPlants;  // in cutting order
    int plant1Count = 0;
    int plant2Count = 0;
    int plant3Count = 0;
    int plant4Count = 0;

    int& CountOf(PlantType type);
    int GetTotalPlants() const { return plant1Count + plant2Count + plant3Count + plant4Count; }
    void ResetInventory();
};

}  // namespace salita
