#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

class Animator;
class Label;
class ManananggalEncounterManager;
class ManananggalProjectile;
class PuzzleManager;
class Slider;
class SpriteRenderer;

/// What the Manananggal and the Kapre have in common. Once the battle is on, a boss fires at Dude to the beat of a
/// clock that stops while he types or a panel of the encounter covers the play, and loses one point to each hit that
/// does not come during the flash of the last. With its last point goes all that it has fired.
class Boss : public Component {
public:
    Ref<PuzzleManager> puzzleManager;                   // hears of the defeat
    Ref<ManananggalEncounterManager> encounterManager;  // when set, hits count only once its battle has started
    Ref<SpriteRenderer> bodyRenderer;
    Ref<Animator> bodyAnimator;
    Ref<Collider> hitCollider;

    Ref<Object> healthUI;
    Ref<Slider> healthSlider;
    Ref<Label> healthText;
    float healthBarAnimationDuration = 0.25f;

    Template projectilePrefab;
    Ref<Object> powerSpawnPoint;
    Ref<Object> playerTarget;  // Dude, unless set
    Ref<Object> promptPanel;   // shown while Dude types
    float firstAttackDelay = 1.5f;
    float attackInterval = 2.5f;
    float projectileSpeed = 7;
    int projectileDamage = 1;

    int hitsToDefeat = 10;
    float hitFlashDuration = 0.15f;

    void BeginEncounter();
    void TakeSpearHit();

    /// Back to how it was before the battle, even from its defeat.
    virtual void ResetBossForRespawn();

    int CurrentHealth() const { return currentHealth; }

    /// Since the battle began, those that have ended included.
    std::size_t ShotsFired() const { return activeProjectiles.size(); }

protected:
    /// Whether it says in the log why it cannot attack.
    virtual bool ReportsMissingSetUp() const { return false; }

    /// Full health and a whole body.
    virtual void Restore();

    /// From the end of the battle to the reward, which it must then call for.
    virtual Routine PlayDefeat() = 0;
    void OfferReward();

private:
    void OnStart() override;
    void OnDisable() override { attackRoutine.Stop(); }

    Routine AttackRoutine();
    Routine WaitForCombatSeconds(float duration);
    bool IsCombatPaused() const;
    bool HasDudeFallen() const;
    void ReleasePower();
    Routine HitRoutine();
    Routine DefeatRoutine();
    void DestroyActiveProjectiles();
    void FindPlayerIfMissing();
    void InitializeHealthBar();
    void UpdateHealthText();
    void AnimateHealthBar(int targetValue);
    void Tint(Color color);

    int currentHealth = 0;
    bool encounterActive = false;
    bool defeated = false;
    bool processingHit = false;
    Color originalColor;
    RoutineHandle healthAnimationRoutine;
    RoutineHandle attackRoutine;
    std::vector<Ref<ManananggalProjectile>> activeProjectiles;
};

}  // namespace salita
