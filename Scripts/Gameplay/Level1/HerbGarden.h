#pragma once

#include <array>

#include "Engine/Component.h"
#include "Engine/Template.h"
#include "Gameplay/Player/PlayerInventory.h"

namespace salita {

class Sirena;

/// The herbs, Sirena and the deep water beyond her, as a stretch that Dude can try again from its start: after he has
/// drowned, drunk a toxic potion or cut more than the recipe asks, the herbs grow again where they grew, and his hands
/// and Sirena's cauldron are emptied. What lies before the garden stays as he left it.
class HerbGarden : public Component {
public:
    Ref<Object> dude;
    Ref<Object> startPoint;  // where Dude's middle goes
    Ref<Sirena> sirena;
    std::array<Template, 4> herbPrefabs;  // by PlantType
    std::vector<Ref<Object>> slipPanels;  // what a new try closes

    void TryAgain();

private:
    void OnStart() override;

    struct Planting {
        PlantType type;
        Vec2 foot;
    };
    std::vector<Planting> plantings;
};

}  // namespace salita
