/*
 * Runs a boss battle as two routines: one fires shots at intervals, the other plays out a hit and,
 * at zero health, the defeat. BeginEncounter starts the attacks, and TakeSpearHit starts a hit if
 * the flags allow it. The last hit leads through DefeatRoutine to the derived class's PlayDefeat,
 * which calls OfferReward. Restore puts health, body and shots back for a new battle, while
 * ResetBossForRespawn also clears the flags that would refuse one.
 */
#include "Gameplay/Bosses/Boss.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Gameplay/Bosses/ManananggalEncounterManager.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/HealthBar.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/Animator.h"
#include "Graphics/SpriteRenderer.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"

namespace salita {
namespace {

constexpr Color HitColor{1, 0, 0, 1};

}  // namespace

void Boss::OnStart() {
    // At least 1, so that the health bar has a range.
    hitsToDefeat = std::max(hitsToDefeat, 1);
    // Must be read before Restore, which tints the body with it.
    if (bodyRenderer) originalColor = bodyRenderer->color;
    Restore();
    FindPlayerIfMissing();
    Hide(healthUI);
}

void Boss::Restore() {
    DestroyActiveProjectiles();
    processingHit = false;
    currentHealth = hitsToDefeat;
    Tint(originalColor);
    Enable(bodyRenderer);
    Enable(bodyAnimator);
    Enable(hitCollider);
    InitializeHealthBar();
}

void Boss::BeginEncounter() {
    if (defeated || encounterActive) return;
    // Set before the attack routine starts, because its loop runs only while this holds.
    encounterActive = true;
    Restore();
    Show(healthUI);
    FindPlayerIfMissing();
    attackRoutine.Stop();
    attackRoutine = StartRoutine(AttackRoutine());
}

void Boss::ResetBossForRespawn() {
    // A defeat may have switched the object off. Stopping the routines next keeps an unfinished
    // flash or defeat from running on into the restored state; Restore then clears the
    // processingHit that a stopped HitRoutine leaves behind.
    Owner().SetActive(true);
    StopAllRoutines();
    encounterActive = defeated = false;
    Restore();
    Hide(healthUI);
}

Routine Boss::AttackRoutine() {
    co_await WaitForCombatSeconds(firstAttackDelay);
    // A pause can begin in the very frame in which a wait ends, so the pause is checked again
    // before each shot.
    while (encounterActive) {
        while (IsCombatPaused()) co_await NextFrame();
        ReleasePower();
        co_await WaitForCombatSeconds(attackInterval);
    }
}

// Counts only the frames that are not paused. It gives up at least one frame even for a duration
// of 0, so an attackInterval of 0 cannot trap AttackRoutine in an endless loop.
Routine Boss::WaitForCombatSeconds(float duration) {
    float elapsed = 0;
    do {
        if (!IsCombatPaused()) elapsed += Time::Delta();
        co_await NextFrame();
    } while (elapsed < duration);
}

bool Boss::IsCombatPaused() const {
    return Time::Scale() <= 0 || IsShown(promptPanel) || (encounterManager && encounterManager->CoversPlay());
}

bool Boss::HasDudeFallen() const {
    const auto* health = playerTarget ? playerTarget->Get<PlayerHealth>() : nullptr;
    return health && health->IsDefeated();
}

void Boss::ReleasePower() {
    const auto refuse = [this](const char* warning) {
        if (ReportsMissingSetUp()) Log::Warning("{}", warning);
    };
    FindPlayerIfMissing();
    if (!projectilePrefab) return refuse("Manananggal cannot attack: Projectile Prefab is not assigned.");
    if (!powerSpawnPoint) return refuse("Manananggal cannot attack: Power Spawn Point is not assigned.");
    if (!playerTarget) return refuse("Manananggal cannot attack: Player Target was not found.");

    Object& copy = projectilePrefab.Spawn(powerSpawnPoint->Position());
    auto* projectile = copy.Get<ManananggalProjectile>();
    if (!projectile) {
        if (ReportsMissingSetUp()) Log::Error("The projectile prefab does not have a ManananggalProjectile component.");
        return copy.Destroy();
    }
    // An entry stays after its projectile is gone, since ShotsFired counts the entries.
    activeProjectiles.emplace_back(projectile);
    // Aims at where Dude is now; the shot does not follow him.
    projectile->Initialize(playerTarget->Position(), projectileSpeed, projectileDamage);
}

void Boss::TakeSpearHit() {
    if (processingHit || !encounterActive || (encounterManager && !encounterManager->HasEncounterStarted())) return;
    if (HasDudeFallen()) return;  // or the defeat panel would show a boss with no points left
    StartRoutine(HitRoutine());
}

Routine Boss::HitRoutine() {
    // Shuts out further hits during the flash. After the last point it stays set until Restore, so
    // the defeat cannot be started twice.
    processingHit = true;
    currentHealth = std::max(0, currentHealth - 1);
    UpdateHealthText();
    AnimateHealthBar(currentHealth);
    Tint(HitColor);
    if (currentHealth == 0) {
        // Beaten is beaten: nothing that it fired may take Dude's last point during the flash.
        attackRoutine.Stop();
        DestroyActiveProjectiles();
    }
    co_await Seconds(hitFlashDuration);

    if (currentHealth == 0) {
        co_await DefeatRoutine();
    } else {
        Tint(originalColor);
        processingHit = false;
    }
}

Routine Boss::DefeatRoutine() {
    encounterActive = false;
    // Makes BeginEncounter refuse until ResetBossForRespawn clears it.
    defeated = true;
    attackRoutine.Stop();
    DestroyActiveProjectiles();
    // Cuts short the bar's slide and puts it at 0 at once.
    InitializeHealthBar();
    Disable(hitCollider);
    co_await PlayDefeat();
}

void Boss::OfferReward() {
    Hide(healthUI);
    if (puzzleManager) puzzleManager->OnFinalBossDefeated();
}

void Boss::DestroyActiveProjectiles() {
    // The list is emptied before anything is destroyed; entries whose projectile has already ended
    // are skipped.
    for (const auto& projectile : std::exchange(activeProjectiles, {})) {
        if (projectile) projectile->Owner().Destroy();
    }
}

void Boss::FindPlayerIfMissing() {
    if (!playerTarget) playerTarget = FindByTag(PlayerTag);
}

void Boss::InitializeHealthBar() {
    // A slide still running would overwrite the value set here.
    healthAnimationRoutine.Stop();
    ResetHealthBar(healthSlider, currentHealth, hitsToDefeat);
    UpdateHealthText();
}

void Boss::UpdateHealthText() {
    SetText(healthText, HealthText(currentHealth, hitsToDefeat));
}

void Boss::AnimateHealthBar(int targetValue) {
    healthAnimationRoutine.Stop();
    healthAnimationRoutine =
        StartRoutine(AnimateHealthBarRoutine(healthSlider, targetValue, healthBarAnimationDuration));
}

void Boss::Tint(Color color) {
    if (bodyRenderer) bodyRenderer->color = color;
}

}  // namespace salita
