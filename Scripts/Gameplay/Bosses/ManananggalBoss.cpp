/*
 * Plays her defeat in timed steps: the explosion covers her before her body vanishes, and by
 * default the reward follows 0.9 seconds after the blast.
 */
#include "Gameplay/Bosses/ManananggalBoss.h"

#include "Core/Log.h"
#include "Graphics/Animator.h"
#include "Graphics/SpriteRenderer.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

constexpr float TimeUntilSmokeHidesHer = 0.1f;

}  // namespace

Routine ManananggalBoss::PlayDefeat() {
    Disable(bodyAnimator);
    if (explosionPrefab) explosionPrefab.Spawn(explosionPoint ? explosionPoint->Position() : Position());
    AudioManager::PlaySuccess();
    co_await Seconds(TimeUntilSmokeHidesHer);
    Disable(bodyRenderer);
    co_await Seconds(explosionDelayBeforeReward);
    OfferReward();
    // Comes last, once the reward is offered; ResetBossForRespawn switches her on again.
    Owner().SetActive(false);
}

void ManananggalBoss::ResetBossForRespawn() {
    Boss::ResetBossForRespawn();
    Log::Info("Manananggal reset to full health.");
}

}  // namespace salita
