/*
 * Moves a cut herb into the inventory's count and, where there is a hold point, onto a visible
 * stack there.
 */
#include "Gameplay/Level1/PlantIngredient.h"

#include "Physics/Collider.h"

namespace salita {
namespace {

constexpr float StackSpacing = 0.2f;

}  // namespace

void PlantIngredient::CutPlant(PlayerInventory* inventory) {
    if (!inventory || std::exchange(isCollected, true)) return;
    ++inventory->CountOf(myPlantType);
    if (!inventory->plantHoldPoint) return Owner().Destroy();

    Disable(Get<Collider>());
    Owner().SetParent(inventory->plantHoldPoint);
    // The count was raised above and includes this herb, so the first sits at 0 and the third at 2
    // * 0.2 = 0.4.
    Owner().local.position = {0, static_cast<float>(inventory->GetTotalPlants() - 1) * StackSpacing};
    Owner().local.scale = Owner().local.scale / 2;
    inventory->attachedPlants.emplace_back(Owner());
}

}  // namespace salita
