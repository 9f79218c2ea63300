/*
 * Takes the trash and tree chores through the same steps: the goal is met, the reward is claimed,
 * the panel opens, and its button opens the exit. The two managers differ in their reward, their
 * texts and what they count. OnStart locks the exit that the button unlocks, and the button also
 * restarts the time that Complete may have stopped.
 */
#include "Gameplay/Level2/Level2Chores.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Time.h"
#include "Gameplay/Level2/TrashItem.h"
#include "Gameplay/Level2/TreePlantingSpot.h"
#include "Shell/AudioManager.h"
#include "Shell/SceneExitTrigger.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Ui/Label.h"

namespace salita {

// The message is copied into a public field, where it can be changed for one object, while the log
// lines are read from kind.
Level2Chore::Level2Chore(const Kind& choreKind)
    : Level2Challenge(choreKind.rewardId), successMessage(choreKind.successMessage), kind(choreKind) {}

void Level2Chore::OnStart() {
    Level2Challenge::OnStart();
    Hide(travelPromptPanel);
    if (sceneExitTrigger) sceneExitTrigger->EnableTravel(false);
}

void Level2Chore::Complete() {
    AudioManager::PlaySuccess();
    // The claim happens while this text is built, so it must come before the indicator is
    // refreshed for the new total to show.
    SetText(successText, successMessage + "\n\n" + ClaimReward());
    RefreshCoinIndicator();
    Show(successPanel);
    if (pauseGameWhilePanelIsOpen) Time::SetScale(0);
    Log::Info("{}", kind.completeLine);
}

std::string Level2Chore::ClaimReward() const {
    // Asked first, so that a chore done again gets this text, and no coin sound.
    if (StudentAccountDatabase::HasClaimedLevelReward(rewardId)) return "Nakuha mo na ang reward para sa gawaing ito.";
    const ClaimResult claim = StudentAccountDatabase::ClaimLevelReward(rewardId, rewardCoins);
    if (!claim) return claim.message;
    AudioManager::PlayCoin();
    // One coin that brings the total to 5 reads "+1 Coin", then "Total Coins: 5" on the next line.
    return fmt::format("+{} Coin\nTotal Coins: {}", rewardCoins, claim.newCoinTotal);
}

void Level2Chore::OnContinueButtonPressed() {
    AudioManager::PlayGeneral();
    if (pauseGameWhilePanelIsOpen) Time::SetScale(1);
    Hide(successPanel);
    ShowPrompt(travelPromptPanel, travelPromptText, travelPromptMessage);

    // Checked last, so that even without an exit the panel closes and time runs again.
    if (!sceneExitTrigger) return Log::Error("{}", kind.noExitLine);
    sceneExitTrigger->EnableTravel(true);
    Log::Info("The next challenge exit is now unlocked.");
}

Level2TrashCompletionManager::Level2TrashCompletionManager()
    : Level2Chore({2101, "Magaling! Naipon at naihiwalay mo nang tama ang lahat ng basura!",
                   "Level 2 trash challenge complete.",
                   "No SceneExitTrigger is assigned to Level2TrashCompletionManager."}) {}

int Level2TrashCompletionManager::CountSorted() const {
    // An empty slot never counts as sorted, yet it is part of the list's size, so the goal stays
    // unmet while the list holds one.
    const auto isSorted = [](const TrashItem* item) { return item && item->HasBeenSorted(); };
    return static_cast<int>(std::count_if(trashItems.begin(), trashItems.end(), isSorted));
}

Level2TreeCompletionManager::Level2TreeCompletionManager()
    : Level2Chore({2102, "Magaling! Matagumpay mong naitanim at nadiligan ang lahat ng limang puno!",
                   "Level 2 tree planting challenge complete.",
                   "No SceneExitTrigger is assigned to Level2TreeCompletionManager."}) {}

int Level2TreeCompletionManager::CountPlanted() const {
    // Empty slots are treated as in CountSorted.
    const auto isPlanted = [](const TreePlantingSpot* spot) { return spot && spot->IsCompleted(); };
    return static_cast<int>(std::count_if(plantingSpots.begin(), plantingSpots.end(), isPlanted));
}

}  // namespace salita
