#pragma once

#include <string>
#include <vector>

#include "Gameplay/Level2/Level2Challenge.h"

namespace salita {

class SceneExitTrigger;
class TrashItem;
class TreePlantingSpot;

/// A challenge that pays as soon as it is done, and whose panel's button unlocks the way to the next one.
class Level2Chore : public Level2Challenge {
public:
    Ref<Label> successText;
    std::string successMessage;
    bool pauseGameWhilePanelIsOpen = true;

    Ref<Object> travelPromptPanel;
    Ref<Label> travelPromptText;
    std::string travelPromptMessage = "Ipagpatuloy mo ang iyong paglalakbay.";
    Ref<SceneExitTrigger> sceneExitTrigger;

    void OnContinueButtonPressed();

protected:
    struct Kind {
        int rewardId;
        const char* successMessage;
        const char* completeLine;  // these two are for the log
        const char* noExitLine;
    };

    explicit Level2Chore(const Kind& choreKind);

private:
    void OnStart() override;
    void Complete() override;

    /// Returns what the panel says about the coin.
    std::string ClaimReward() const;

    Kind kind;
};

/// Done when every listed piece of trash is sorted.
class Level2TrashCompletionManager : public Level2Chore {
public:
    std::vector<Ref<TrashItem>> trashItems;

    Level2TrashCompletionManager();

    int CountSorted() const;
    bool AreAllTrashItemsSorted() const { return !trashItems.empty() && CountSorted() == std::ssize(trashItems); }

private:
    bool IsGoalMet() override { return AreAllTrashItemsSorted(); }
};

/// Done when every listed spot has its sapling.
class Level2TreeCompletionManager : public Level2Chore {
public:
    std::vector<Ref<TreePlantingSpot>> plantingSpots;

    Level2TreeCompletionManager();

    int CountPlanted() const;

private:
    bool IsGoalMet() override { return !plantingSpots.empty() && CountPlanted() == std::ssize(plantingSpots); }
};

}  // namespace salita
