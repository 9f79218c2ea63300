/*
 * Refreshes the herb counts every frame from the inventory, using each label's index as the plant
 * type.
 */
#include "Gameplay/Level1/HerbTally.h"

#include "Gameplay/Player/PlayerInventory.h"
#include "Ui/Label.h"

namespace salita {

void HerbTally::OnLateFrame() {
    if (!inventory) return;
    SetShown(panel, inventory->GetTotalPlants() > 0);
    for (std::size_t kind = 0; kind < counts.size(); ++kind)
        SetText(counts[kind], std::to_string(inventory->CountOf(static_cast<PlantType>(kind))));
}

}  // namespace salita
