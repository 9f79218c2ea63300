#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

struct ClaimResult;
class Label;
class PlayerPickup;
class TextInput;
class TricycleExit;

/// The one manager of a level scene. It makes what the word box names, keeps the scene's goals and pays their one-time
/// rewards. Which goals a scene has is up to the objects that report to it.
class PuzzleManager : public Component {
public:
    /// What a typed phrase asks for. Empty texts mean that it did not say.
    struct SpawnRequest {
        std::string objectKey;
        int quantity = 1;
        std::string color;
        std::string size;

        bool operator==(const SpawnRequest&) const = default;
    };

    Ref<Object> promptPanel;  // the word box
    Ref<TextInput> promptInputField;
    Ref<Object> noteButton;

    Template panungkitPrefab;
    Template stickPrefab;
    Template trampolinePrefab;
    Template wingsPrefab;
    Template birdPrefab;
    Template bridgePrefab;
    Template garlicPrefab;
    Template holyWaterPrefab;
    Template stairsPrefab;
    Template tiradorPrefab;
    Template guntingPrefab;
    Template susiPrefab;
    Template spearPrefab;
    Ref<Object> spawnPoint;
    int maxSpawnedObjects = 10;  // beyond it, the oldest give way

    Ref<Object> dialoguePanel;
    Ref<Object> successPanel;
    Ref<Object> rewardPanel;
    Ref<Object> riverSuccessPanel;
    Ref<Object> clickIndicator;  // shown until the laundry is delivered
    Ref<Label> dialogueText;
    Ref<Label> successText;
    Ref<Label> rewardText;
    Ref<Label> riverSuccessText;
    Ref<Label> coinIndicatorText;
    Ref<Label> sinampayCounterText;
    Ref<Label> levelEndInstructionText;
    Ref<TricycleExit> tricycleExit;

    int requiredSinampay = 5;
    int requiredLocks = 4;
    int levelNumber = 1;  // also the id of the reward for the laundry or the padlocks
    int rewardCoins = 1;
    int riverRewardId = 1001;
    int riverRewardCoins = 1;
    int bossRewardId = 1002;
    int bossRewardCoins = 1;
    int hiddenCoinRewardId = 1003;
    int hiddenCoinRewardCoins = 1;
    int potionRewardId = 1004;
    int potionRewardCoins = 1;

    static SpawnRequest ParseSpawnRequest(std::string_view input);

    /// What a colour word does to a picture. Any other word gives white, which changes nothing.
    static Color TintOf(std::string_view word);

    /// Closes the word box, and makes the thing or shows Dude's question mark.
    void TrySpawnTool(std::string_view typedWord);
    void OnNoteButtonPressed();
    void ClosePromptPanel();
    void ClearSpawnedObjectsForRespawn();

    void StartDialogue();
    void CloseDialogue();
    void CollectSinampay();
    void DeliverSinampayToLinda(PlayerPickup* playerPickup);

    // Only a collected piece counts; these two change nothing.
    void OnSinampayKnockedDown() {}
    void OnSinampayPickedUp() {}

    int CollectedSinampay() const { return collectedSinampay; }
    bool IsPuzzleSolved() const { return puzzleSolved; }

    void OnLockUnlocked();
    void OnPotionSuccess();
    void OnHiddenCoinCollected();
    void OnFinalBossDefeated();
    void CompleteRiverCrossing();
    void CloseRiverSuccessPanel();
    void OnContinueButtonPressed();

    /// Claims one reward, the first of potion, hidden coin, boss and level, and then offers the next that waits.
    void OnClaimButtonPressed();

private:
    void OnStart() override;

    void OpenPromptPanel();
    const Template* GetPrefabByKey(std::string_view key) const;
    void SpawnObjects(const Template& prefab, const SpawnRequest& request);
    void RegisterSpawnedObject(Object& spawned);
    void CleanupDestroyedSpawnedObjects();

    void SolvePuzzle(std::string message);
    void ShowSuccess(std::string message);
    void Offer(int coins);
    void OfferBossReward();
    void OfferNextReward();
    bool IsLevelRewardWaiting() const { return puzzleSolved && rewardAvailableThisRun && !rewardHandledThisRun; }
    void ClaimBossReward();
    void ClaimLevelReward();
    ClaimResult Claim(int rewardId, int coins);
    void UpdateSinampayCounter();
    void RefreshCoinIndicator();

    std::vector<Ref<Object>> currentSpawnedObjects;  // oldest first
    int collectedSinampay = 0;
    bool readyToReturn = false;
    int unlockedLocksCount = 0;
    bool puzzleSolved = false;
    bool rewardAvailableThisRun = false;
    bool rewardHandledThisRun = false;
    bool riverCrossingComplete = false;
    bool potionRewardPending = false;
    bool coinRewardPending = false;
    bool finalBossRewardPending = false;
};

}  // namespace salita
