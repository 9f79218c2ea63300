/*
 * Takes hits off a clamped health value, mirrors it in the bar and label, and runs the timed parts
 * as routines. A hit that leaves some health starts a flash with a spell of invulnerability; one
 * that empties it leads to the defeat, which takes away control and can stop the clock.
 * RespawnPlayer then starts the return: the world is reset, the player is moved, and only then do
 * health, control and vulnerability come back.
 */
#include "Gameplay/Player/PlayerHealth.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Time.h"
#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Bosses/ManananggalEncounterManager.h"
#include "Gameplay/HealthBar.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Gameplay/Player/PlayerPickup.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Graphics/SpriteRenderer.h"
#include "Physics/Body.h"
#include "Shell/AudioManager.h"
#include "Ui/Label.h"
#include "Ui/Slider.h"

namespace salita {
namespace {

std::string Describe(Vec2 position) {
    return fmt::format("({:.2f}, {:.2f}, 0.00)", position.x, position.y);
}

}  // namespace

void PlayerHealth::OnCreate() {
    // A maximum of zero or less would give a player who starts with no health and yet is not
    // defeated.
    maxHealth = std::max(maxHealth, 1);
    if (!bodyRenderer) bodyRenderer = Get<SpriteRenderer>();
    if (!playerMovement) playerMovement = Get<PlayerMovement>();
    if (!playerPickup) playerPickup = Get<PlayerPickup>();
    if (!playerBody) playerBody = Get<Body>();
    if (!playerCollider) playerCollider = Get<Collider>();
    if (bodyRenderer) originalColor = bodyRenderer->color;
}

void PlayerHealth::OnStart() {
    currentHealth = maxHealth;
    ShowHealthAtOnce();
    Hide(healthUI);
    Hide(defeatPanel);
    Time::SetScale(1);
}

void PlayerHealth::TakeDamage(int damageAmount) {
    if (damageAmount <= 0 || isDefeated || isInvulnerable) return;
    currentHealth = std::max(0, currentHealth - damageAmount);
    SetText(healthText, HealthText(currentHealth, maxHealth));
    healthAnimationRoutine.Stop();
    healthAnimationRoutine =
        StartRoutine(AnimateHealthBarRoutine(healthSlider, currentHealth, healthBarAnimationDuration));
    Log::Info("Player received {} damage. Health: {}/{}", damageAmount, currentHealth, maxHealth);
    if (currentHealth == 0) return Defeat();

    damageRoutine.Stop();
    damageRoutine = StartRoutine(FlashThenRecover());
}

Routine PlayerHealth::FlashThenRecover() {
    isInvulnerable = true;
    Tint(damageFlashColor);
    co_await Seconds(damageFlashDuration);
    Tint(originalColor);
    // The flash is part of the protected time: with 0.75 and 0.15 seconds, 0.6 remain. If the
    // flash is the longer of the two, this wait is zero and the protection lasts as long as the
    // flash.
    co_await Seconds(std::max(0.0f, invulnerabilityDuration - damageFlashDuration));
    isInvulnerable = false;
}

void PlayerHealth::Defeat() {
    isInvulnerable = isDefeated = true;
    damageRoutine.Stop();
    // Cuts short the bar animation that the last hit has just started, so the bar is at zero
    // before the clock may stop.
    ShowHealthAtOnce();
    Tint(damageFlashColor);
    if (playerBody) playerBody->Stop();
    SetControllable(false);
    AudioManager::PlayGameOver();
    Show(defeatPanel);
    if (pauseGameOnDefeat) Time::SetScale(0);
    Log::Info("Player defeated. Waiting for Respawn.");
}

void PlayerHealth::RespawnPlayer() {
    if (!isDefeated) return;
    if (!respawnPoint) return Log::Error("PlayerHealth: Respawn Point is not assigned.");
    // isDefeated stays set until the return is nearly over, so a second press has to be caught
    // here.
    if (respawnRoutine) return;
    AudioManager::PlayClick();
    respawnRoutine = StartRoutine(Respawn());
}

Routine PlayerHealth::Respawn() {
    // The clock runs again before the waits further down, one of which is for a physics step.
    if (pauseGameOnDefeat) Time::SetScale(1);
    // His hands are emptied before the calls below clear or reset things that he may be holding or
    // riding.
    if (playerPickup) playerPickup->PrepareForRespawn();
    if (puzzleManager) puzzleManager->ClearSpawnedObjectsForRespawn();
    if (manananggalBoss) manananggalBoss->ResetBossForRespawn();
    if (encounterManager) encounterManager->ResetEncounterForRespawn();
    co_await MoveToCheckpoint(respawnPoint->Position());
    RestoreFullHealth();
    if (hideHealthBarAfterRespawn) HideHealthBar();
    Log::Info("Complete Manananggal boss attempt reset finished.");
}

// Sets the position three times, with a frame and then a physics step between, so that anything
// that moves him in the meantime is overridden. He is unparented first, and his collider is off
// for the first move and on again after the second.
Routine PlayerHealth::MoveToCheckpoint(Vec2 target) {
    Log::Info("Teleporting player from {} to checkpoint {}", Describe(Position()), Describe(target));
    SetControllable(false);
    Owner().SetParent(nullptr);
    SetSolid(false);
    Owner().SetPosition(target);
    co_await NextFrame();

    Owner().SetPosition(target);
    SetSolid(true);
    co_await NextPhysicsStep();

    Owner().SetPosition(target);
    if (playerBody) playerBody->Stop();
    Log::Info("Player position after teleport: {}", Describe(Position()));
}

void PlayerHealth::RestoreFullHealth() {
    damageRoutine.Stop();
    isInvulnerable = isDefeated = false;
    currentHealth = maxHealth;
    Tint(originalColor);
    SetControllable(true);
    SetSolid(true);
    Hide(defeatPanel);
    ShowHealthAtOnce();
}

void PlayerHealth::ShowHealthAtOnce() {
    healthAnimationRoutine.Stop();
    ResetHealthBar(healthSlider, currentHealth, maxHealth);
    SetText(healthText, HealthText(currentHealth, maxHealth));
}

void PlayerHealth::Tint(Color color) {
    if (bodyRenderer) bodyRenderer->color = color;
}

void PlayerHealth::SetControllable(bool value) {
    if (playerMovement) playerMovement->SetEnabled(value);
    if (playerPickup) playerPickup->SetEnabled(value);
}

void PlayerHealth::SetSolid(bool value) {
    SetSimulated(playerBody, playerCollider, value);
}

}  // namespace salita
