/*
 * Watches the jars until one is full, then opens the success panel. Unlike the chores, it pays
 * only when the panel's button is pressed, and that press also brings up the prompt and the object
 * for returning the jar to Nuno. OnJarGivenToNuno hides both again.
 */
#include "Gameplay/Level2/Level2FireflyCompletionManager.h"

#include <algorithm>
#include <utility>

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Shell/AudioManager.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {

void Level2FireflyCompletionManager::OnStart() {
    Level2Challenge::OnStart();
    Hide(returnToNunoPromptPanel);
    Hide(nunoJarInteractionObject);
}

JarFireflyContainer* Level2FireflyCompletionManager::GetJarContainer() {
    // Searched anew on each call, so jars that appear or go during play are taken into account.
    const auto jars = FindAll<JarFireflyContainer>();
    const auto rank = [](const JarFireflyContainer* jar) {
        // Pairs compare by their first value, then their second: of two jars with 3 fireflies the
        // one marked "(Clone)" wins, but a jar with 4 beats both.
        return std::pair{jar->GetStoredFireflies(), jar->Name().find("(Clone)") != std::string::npos};
    };
    const auto isBelow = [&](const JarFireflyContainer* a, const JarFireflyContainer* b) { return rank(a) < rank(b); };
    // For an empty list max_element returns the end, which must not be dereferenced.
    return jars.empty() ? nullptr : *std::max_element(jars.begin(), jars.end(), isBelow);
}

bool Level2FireflyCompletionManager::IsGoalMet() {
    const JarFireflyContainer* jar = GetJarContainer();
    return jar && jar->IsFull();
}

void Level2FireflyCompletionManager::Complete() {
    AudioManager::PlaySuccess();
    Show(successPanel);
    if (pauseGameWhileSuccessPanelIsOpen) Time::SetScale(0);
    Log::Info("The firefly challenge is complete.");
}

void Level2FireflyCompletionManager::OnClaimRewardButtonPressed() {
    // The reward is paid from here, so a press before the goal is met must do nothing.
    if (!IsComplete()) return;
    AudioManager::PlayGeneral();
    ProcessReward();
    Hide(successPanel);
    ShowPrompt(returnToNunoPromptPanel, returnToNunoPromptText, returnToNunoMessage);
    Show(nunoJarInteractionObject);
    if (pauseGameWhileSuccessPanelIsOpen) Time::SetScale(1);
    Log::Info("The player must now return the jar to Nuno.");
}

void Level2FireflyCompletionManager::ProcessReward() {
    // A second press pays nothing and plays no coin sound.
    if (std::exchange(rewardProcessed, true)) return;
    // A reward claimed earlier is turned into a failed claim with the current total, so the lines
    // below serve both cases and the coin sound is left out.
    const ClaimResult claim =
        StudentAccountDatabase::HasClaimedLevelReward(rewardId)
            ? ClaimResult{{false, "Reward already claimed."}, StudentAccountDatabase::GetActiveStudentCoins()}
            : StudentAccountDatabase::ClaimLevelReward(rewardId, rewardCoins);
    if (claim) AudioManager::PlayCoin();
    RefreshCoinIndicator();
    Log::Info("Firefly reward result: {} | Total coins: {}", claim.message, claim.newCoinTotal);
}

void Level2FireflyCompletionManager::OnJarGivenToNuno() {
    Hide(returnToNunoPromptPanel);
    Hide(nunoJarInteractionObject);
    Log::Info("The jar was given to Nuno. The return prompt was hidden.");
}

}  // namespace salita
