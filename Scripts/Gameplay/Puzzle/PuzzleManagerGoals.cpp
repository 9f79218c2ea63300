/*
 * Runs the level's goals and their rewards. Laundry and padlocks both end in SolvePuzzle, while
 * the potion, the hidden coin and the boss each set a pending flag of their own. Most of these
 * rewards wait behind a success panel: Continue calls OfferNextReward, and each claim clears one
 * flag and offers the next. The river crossing claims its reward directly. StudentAccountDatabase
 * remembers what was claimed in earlier runs, and Claim is the one path by which coins are asked
 * for here.
 */
#include "Gameplay/Puzzle/PuzzleManager.h"

#include <fmt/core.h>

#include "Gameplay/Exits/LevelEnds.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Shell/AudioManager.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Ui/Label.h"
#include "Ui/TextInput.h"

namespace salita {

void PuzzleManager::OnStart() {
    for (Object* panel : {dialoguePanel, promptPanel, successPanel, rewardPanel, riverSuccessPanel}) Hide(panel);
    Show(noteButton);
    SetText(promptInputField, "");
    Show(clickIndicator);
    Hide(levelEndInstructionText);
    if (tricycleExit) tricycleExit->EnableTravel(false);
    UpdateSinampayCounter();
    // The counter gets its text now but stays hidden until CloseDialogue shows it.
    Hide(sinampayCounterText);
    RefreshCoinIndicator();
}

void PuzzleManager::StartDialogue() {
    if (puzzleSolved) return;
    AudioManager::PlayNPC();
    Show(dialoguePanel);
    // The same talk serves both visits: the request for help at first, and the question whether
    // all is found once readyToReturn is set.
    SetText(dialogueText, readyToReturn
                              ? "Nakuha mo na ba lahat ng sinampay ko? Salamat iho, pakibigay mo na sa akin."
                              : "Iho, maaari mo ba akong tulungan? Nasa iba't ibang lugar ang mga sinampay ko. "
                                "Pakikuha mo lahat ng lima at ibalik mo sa akin.");
}

void PuzzleManager::CloseDialogue() {
    Hide(dialoguePanel);
    Show(sinampayCounterText);
    AudioManager::PlayGeneral();
    OpenPromptPanel();
}

void PuzzleManager::CollectSinampay() {
    // Pieces beyond the required number are ignored, so the counter cannot pass 5/5 with the
    // default.
    if (puzzleSolved || collectedSinampay >= requiredSinampay) return;
    ++collectedSinampay;
    UpdateSinampayCounter();
    AudioManager::PlayNPC();
    if (collectedSinampay < requiredSinampay) return;
    // Collecting the last piece does not solve the puzzle; it only lets DeliverSinampayToLinda do
    // so.
    readyToReturn = true;
    SetText(dialogueText, "Kumpleto na ang limang sinampay. Bumalik kay Aling Linda.");
}

void PuzzleManager::DeliverSinampayToLinda(PlayerPickup* playerPickup) {
    if (puzzleSolved || !readyToReturn) return;
    if (playerPickup) playerPickup->DeliverSinampay();
    Hide(sinampayCounterText);
    Hide(clickIndicator);
    SolvePuzzle("Maraming salamat iho sa pagbabalik ng lima kong sinampay!");
}

void PuzzleManager::OnLockUnlocked() {
    // The count rises only while the puzzle is unsolved. With requiredLocks at 4, the fourth call
    // solves it, and later ones neither count nor show the message again.
    if (!puzzleSolved && ++unlockedLocksCount >= requiredLocks) SolvePuzzle("Nabuksan mo na ang lahat ng kandado!");
}

void PuzzleManager::SolvePuzzle(std::string message) {
    puzzleSolved = true;
    ClosePromptPanel();
    rewardHandledThisRun = false;
    // On a replay whose reward is already claimed this is false, so the success panel still shows
    // but Continue offers no level reward.
    rewardAvailableThisRun = !StudentAccountDatabase::HasClaimedLevelReward(levelNumber);
    ShowSuccess(std::move(message));
}

void PuzzleManager::OnPotionSuccess() {
    // Only noted here; the offer comes when Continue closes the success panel.
    potionRewardPending = !StudentAccountDatabase::HasClaimedLevelReward(potionRewardId);
    ShowSuccess("Ligtas ang potion! Nakakahinga na sa ilalim ng tubig.");
}

void PuzzleManager::ShowSuccess(std::string message) {
    AudioManager::PlaySuccess();
    Show(successPanel);
    SetText(successText, std::move(message));
}

// A coin found in an earlier run is not offered again, since its claim would pay nothing.
void PuzzleManager::OnHiddenCoinCollected() {
    coinRewardPending = !StudentAccountDatabase::HasClaimedLevelReward(hiddenCoinRewardId);
    if (coinRewardPending) Offer(hiddenCoinRewardCoins);
}

// The boss's panel is the way on, so it shows on a replay too; it promises no coin that its claim would not pay.
void PuzzleManager::OnFinalBossDefeated() {
    finalBossRewardPending = true;
    OfferBossReward();
}

void PuzzleManager::OfferBossReward() {
    if (!StudentAccountDatabase::HasClaimedLevelReward(bossRewardId)) return Offer(bossRewardCoins);
    Show(rewardPanel);
    SetText(rewardText, "Reward already claimed for this level.");
}

void PuzzleManager::CompleteRiverCrossing() {
    // The exchange marks the crossing done and returns the old value, so a second call leaves
    // before it can claim or show anything.
    if (std::exchange(riverCrossingComplete, true)) return;
    std::string message = "Success! You crossed the river.";
    if (!StudentAccountDatabase::HasClaimedLevelReward(riverRewardId)) {
        // The coin lines are added only when the claim succeeds; otherwise the player still sees
        // the plain success message. One coin that brings the total to 8 adds "+1 coin" and "Total
        // Coins: 8".
        if (const ClaimResult claim = Claim(riverRewardId, riverRewardCoins)) {
            message += fmt::format("\n+{} coin\nTotal Coins: {}", riverRewardCoins, claim.newCoinTotal);
        }
    }
    AudioManager::PlaySuccess();
    Show(riverSuccessPanel);
    SetText(riverSuccessText, message);
}

void PuzzleManager::CloseRiverSuccessPanel() {
    Hide(riverSuccessPanel);
    AudioManager::PlayGeneral();
}

void PuzzleManager::OnContinueButtonPressed() {
    AudioManager::PlayGeneral();
    Hide(successPanel);
    OfferNextReward();
}

void PuzzleManager::Offer(int coins) {
    Show(rewardPanel);
    SetText(rewardText, fmt::format("Claim your reward: +{} coin", coins));
}

void PuzzleManager::OfferNextReward() {
    // This order must match the one in OnClaimButtonPressed, or the panel could name one reward
    // while the press claims another.
    if (potionRewardPending) return Offer(potionRewardCoins);
    if (coinRewardPending) return Offer(hiddenCoinRewardCoins);
    if (finalBossRewardPending) return OfferBossReward();
    if (IsLevelRewardWaiting()) Offer(rewardCoins);
}

// A claim that the store refuses still counts as made, so that a replayed level ends as the first run did.
void PuzzleManager::OnClaimButtonPressed() {
    // Each exchange clears its flag as it tests it, so one press takes one reward and the next
    // press moves on to the following one.
    if (std::exchange(potionRewardPending, false)) {
        Claim(potionRewardId, potionRewardCoins);
    } else if (std::exchange(coinRewardPending, false)) {
        Claim(hiddenCoinRewardId, hiddenCoinRewardCoins);
    } else if (std::exchange(finalBossRewardPending, false)) {
        ClaimBossReward();
    } else if (puzzleSolved && !std::exchange(rewardHandledThisRun, true)) {
        // Reached once per solved puzzle. puzzleSolved is tested before the exchange, so a press
        // made too early does not mark the reward as handled.
        ClaimLevelReward();
    } else {
        return;
    }
    // Hidden before the next offer, which may show the same panel again.
    Hide(rewardPanel);
    OfferNextReward();
}

void PuzzleManager::ClaimBossReward() {
    Claim(bossRewardId, bossRewardCoins);
    // The claim's result is not looked at, so beating the boss again also completes the level and
    // opens the tricycle.
    StudentAccountDatabase::MarkLevelComplete(levelNumber);
    Show(levelEndInstructionText);
    SetText(levelEndInstructionText, "Mag punta sa tricycle para makarating sa susunod na level  ");
    if (tricycleExit) tricycleExit->EnableTravel(true);
}

void PuzzleManager::ClaimLevelReward() {
    const ClaimResult claim = Claim(levelNumber, rewardCoins);
    SetText(rewardText, claim ? fmt::format("{}\nTotal Coins: {}", claim.message, claim.newCoinTotal) : claim.message);
}

ClaimResult PuzzleManager::Claim(int rewardId, int coins) {
    ClaimResult claim = StudentAccountDatabase::ClaimLevelReward(rewardId, coins);
    // The sound is for coins really paid, while the indicator is refreshed after a refusal too.
    if (claim) AudioManager::PlayCoin();
    RefreshCoinIndicator();
    return claim;
}

void PuzzleManager::UpdateSinampayCounter() {
    SetText(sinampayCounterText, fmt::format("Sinampay: {}/{}", collectedSinampay, requiredSinampay));
}

void PuzzleManager::RefreshCoinIndicator() {
    SetText(coinIndicatorText, std::to_string(StudentAccountDatabase::GetActiveStudentCoins()));
}

}  // namespace salita
