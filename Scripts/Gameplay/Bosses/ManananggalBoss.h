#pragma once

#include "Gameplay/Bosses/Boss.h"

namespace salita {

/// The Manananggal. Everything that Dude can throw, shoot or swing hurts her; beaten, she goes up in smoke.
class ManananggalBoss : public Boss {
public:
    Template explosionPrefab;    // removes itself
    Ref<Object> explosionPoint;  // where she is, unless set
    float explosionDelayBeforeReward = 0.8f;

    void TakeGarlicHit() { TakeSpearHit(); }
    void ResetBossForRespawn() override;

private:
    bool ReportsMissingSetUp() const override { return true; }
    Routine PlayDefeat() override;
};

}  // namespace salita
