#pragma once

#include "Engine/Component.h"

namespace salita {

class Image;
class PlayerHealth;

/// What a wrong bin costs: some health, and a red flash over the screen.
class Level2MistakeFeedback : public Component {
public:
    Ref<PlayerHealth> playerHealth;  // the scene's first, unless set
    int damagePerMistake = 1;

    Ref<Image> redScreenOverlay;  // only its opacity changes
    float flashAlpha = 0.45f;

    // Real seconds.
    float flashHoldDuration = 0.08f;
    float flashFadeDuration = 0.3f;
    float mistakeCooldown = 0.85f;  // from one mistake that counts to the next

    void RegisterWrongBin();

private:
    void OnCreate() override;
    Routine FlashAndCoolDown();
    void SetOverlayAlpha(float alpha);

    RoutineHandle flashRoutine;  // no mistake counts while it runs
    bool healthBarHasBeenShown = false;
};

}  // namespace salita
