#pragma once

#include "Gameplay/Bosses/Boss.h"

namespace salita {

/// The Kapre. Only the slingshot and tools hurt him; beaten, he falls and stays as a bridge.
class KapreBoss : public Boss {
public:
    Ref<Collider> bridgeCollider;
    std::string deathAnimationTrigger = "Die";
    float deathAnimationDuration = 1.5f;

    KapreBoss() { hitsToDefeat = 5; }

private:
    void Restore() override;
    Routine PlayDefeat() override;
};

}  // namespace salita
