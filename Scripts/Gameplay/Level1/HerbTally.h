#pragma once

#include <array>

#include "Engine/Component.h"

namespace salita {

class Label;
class PlayerInventory;

/// Shows how many herbs of each kind Dude carries, while he carries any.
class HerbTally : public Component {
public:
    Ref<PlayerInventory> inventory;
    Ref<Object> panel;
    std::array<Ref<Label>, 4> counts;  // by PlantType

private:
    void OnLateFrame() override;
};

}  // namespace salita
