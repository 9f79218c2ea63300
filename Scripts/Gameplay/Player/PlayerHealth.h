#pragma once

#include "Engine/Component.h"

namespace salita {

class Body;
class Label;
class ManananggalBoss;
class ManananggalEncounterManager;
class PlayerMovement;
class PlayerPickup;
class PuzzleManager;
class Slider;
class SpriteRenderer;

/// Dude's hit points: the flash and the moment of safety after a hit, the defeat, and the return to the checkpoint.
class PlayerHealth : public Component {
public:
    int maxHealth = 10;
    Ref<Object> healthUI;  // hidden until a fight or a challenge asks for it
    Ref<Slider> healthSlider;
    Ref<Label> healthText;
    float healthBarAnimationDuration = 0.2f;
    float invulnerabilityDuration = 0.75f;
    float damageFlashDuration = 0.15f;
    Color damageFlashColor{1, 0, 0, 1};

    // Those of its own object, unless set.
    Ref<SpriteRenderer> bodyRenderer;
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerPickup> playerPickup;
    Ref<Body> playerBody;
    Ref<Collider> playerCollider;

    Ref<Object> defeatPanel;
    bool pauseGameOnDefeat = true;
    Ref<Object> respawnPoint;
    bool hideHealthBarAfterRespawn = true;

    // Reset by a respawn.
    Ref<PuzzleManager> puzzleManager;
    Ref<ManananggalBoss> manananggalBoss;
    Ref<ManananggalEncounterManager> encounterManager;

    void TakeDamage(int damageAmount);
    void ShowHealthBar() { Show(healthUI); }
    void HideHealthBar() { Hide(healthUI); }

    /// Acts only after a defeat.
    void RespawnPlayer();
    void RestoreFullHealth();

    bool IsDefeated() const { return isDefeated; }
    int GetCurrentHealth() const { return currentHealth; }
    int GetMaxHealth() const { return maxHealth; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine FlashThenRecover();
    Routine Respawn();
    Routine MoveToCheckpoint(Vec2 target);
    void Defeat();
    void ShowHealthAtOnce();
    void Tint(Color color);
    void SetControllable(bool value);
    void SetSolid(bool value);

    int currentHealth = 0;
    bool isInvulnerable = false;
    bool isDefeated = false;
    Color originalColor;
    RoutineHandle damageRoutine;
    RoutineHandle healthAnimationRoutine;
    RoutineHandle respawnRoutine;
};

}  // namespace salita
