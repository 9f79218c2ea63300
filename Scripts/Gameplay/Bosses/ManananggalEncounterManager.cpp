/*
 * Three flags carry the encounter forward: TriggerIntro shows the panel, ContinueIntro goes to the
 * lore card or straight to the fight, and StartBossBattle wakes whichever bosses are set. When a
 * card is shown, the fight waits until StartBossBattle is called from outside. A respawn clears
 * all three flags, so the intro can come again.
 */
#include "Gameplay/Bosses/ManananggalEncounterManager.h"

#include "Classroom/LoreCardUnlockController.h"
#include "Core/Log.h"
#include "Gameplay/Bosses/KapreBoss.h"
#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Items/BirdRideable.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Shell/AudioManager.h"
#include "Ui/Label.h"

namespace salita {

void ManananggalEncounterManager::TriggerIntro() {
    if (introShown || encounterStarted) return;
    introShown = true;
    Show(introPanel);
    SetText(introText, introMessage);
    AudioManager::PlayNPC();
}

void ManananggalEncounterManager::ContinueIntro() {
    // A second press while the card is awaited changes nothing.
    if (encounterStarted || waitingForLoreCard) return;
    Hide(introPanel);
    if (!loreCardUnlockController || loreCardUnlockController->IsCardUnlocked(bossLoreCard)) return StartBossBattle();
    // Set before the card is shown, so that a StartBossBattle called during that call clears it
    // for good.
    waitingForLoreCard = true;
    loreCardUnlockController->ShowLoreCard(bossLoreCard);
}

void ManananggalEncounterManager::StartBossBattle() {
    // Only the first call gets through, or the music and the bosses would be started again.
    if (std::exchange(encounterStarted, true)) return;
    waitingForLoreCard = false;
    Hide(introPanel);
    if (manananggalBoss) manananggalBoss->BeginEncounter();
    if (kapreBoss) kapreBoss->BeginEncounter();
    if (playerHealth) playerHealth->ShowHealthBar();
    AudioManager::PlayGeneral();
    Log::Info("Boss battle started.");
}

bool ManananggalEncounterManager::CoversPlay() const {
    return IsShown(introPanel) || waitingForLoreCard ||
           (loreCardUnlockController && IsShown(loreCardUnlockController->panelRoot));
}

void ManananggalEncounterManager::ResetEncounterForRespawn() {
    introShown = encounterStarted = waitingForLoreCard = false;
    Hide(introPanel);
    if (loreCardUnlockController) loreCardUnlockController->HideImmediately();
    Log::Info("Encounter reset for respawn.");
}

void ManananggalStartZone::OnTriggerEnter(Collider& other) {
    // While Dude rides, the bird's collider may be the one that enters.
    if (encounterManager && (other.HasTag(PlayerTag) || other.GetInParents<BirdRideable>()))
        encounterManager->TriggerIntro();
}

}  // namespace salita
