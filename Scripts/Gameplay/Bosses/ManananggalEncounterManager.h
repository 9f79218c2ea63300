#pragma once

#include "Engine/Component.h"

namespace salita {

class KapreBoss;
class Label;
struct LoreCardData;
class LoreCardUnlockController;
class ManananggalBoss;
class PlayerHealth;

/// Leads into a battle with either boss, or both: the intro, the lore card if the student lacks it, then the fight.
class ManananggalEncounterManager : public Component {
public:
    Ref<Object> introPanel;
    Ref<Label> introText;
    Ref<ManananggalBoss> manananggalBoss;
    Ref<KapreBoss> kapreBoss;
    Ref<PlayerHealth> playerHealth;
    Ref<LoreCardUnlockController> loreCardUnlockController;  // bind its onSequenceFinished to StartBossBattle
    const LoreCardData* bossLoreCard = nullptr;              // the popup's own, unless set
    std::string introMessage = "Malapit mo nang makaharap ang boss. Ihanda mo ang sarili mo!";

    /// Once, until the next reset.
    void TriggerIntro();
    void ContinueIntro();
    void StartBossBattle();

    /// Resets no boss.
    void ResetEncounterForRespawn();

    bool HasEncounterStarted() const { return encounterStarted; }

    /// While the intro or the lore card is up, Dude cannot act, and no boss attacks.
    bool CoversPlay() const;

private:
    void OnStart() override { Hide(introPanel); }

    bool introShown = false;
    bool encounterStarted = false;
    bool waitingForLoreCard = false;
};

/// The area in which Dude, or any bird, brings on the intro.
class ManananggalStartZone : public Component {
public:
    Ref<ManananggalEncounterManager> encounterManager;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace salita
