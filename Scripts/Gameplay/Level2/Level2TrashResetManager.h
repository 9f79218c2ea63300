#pragma once

#include <vector>

#include "Engine/Component.h"

namespace salita {

class Level2ToolSpawner;
class PlayerHealth;
class TrashItem;

/// Starts the trash sorting over after a defeat.
class Level2TrashResetManager : public Component {
public:
    // Found in the scene, unless set.
    Ref<PlayerHealth> playerHealth;
    Ref<Level2ToolSpawner> toolSpawner;
    std::vector<Ref<TrashItem>> trashItems;

    void RespawnLevel2Challenge();

    /// Removes the tools and puts every piece back, the sorted ones too.
    void ResetChallengeForRespawn();

private:
    void OnCreate() override;
    void FindTrashUnlessListed();
};

}  // namespace salita
