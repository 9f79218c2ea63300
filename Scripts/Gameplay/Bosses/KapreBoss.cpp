#include "Gameplay/Bosses/KapreBoss.h"

#include "Graphics/Animator.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"

namespace salita {

void KapreBoss::Restore() {
    Boss::Restore();
    Disable(bridgeCollider);
    if (bodyAnimator) bodyAnimator->Restart();  // or he would lie there as a bridge that Dude falls through
}

Routine KapreBoss::PlayDefeat() {
    if (bodyAnimator) bodyAnimator->SetTrigger(deathAnimationTrigger);
    AudioManager::PlaySuccess();
    co_await Seconds(deathAnimationDuration);
    Enable(bridgeCollider);
    OfferReward();
}

}  // namespace salita
