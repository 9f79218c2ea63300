#pragma once

#include <string>

#include "Gameplay/Level2/Level2Challenge.h"

namespace salita {

class JarFireflyContainer;

/// Waits for a full jar. Its panel's button pays the coin and sends Dude back to Nuno.
class Level2FireflyCompletionManager : public Level2Challenge {
public:
    bool pauseGameWhileSuccessPanelIsOpen = true;

    Ref<Object> returnToNunoPromptPanel;
    Ref<Label> returnToNunoPromptText;
    std::string returnToNunoMessage =
        "Nakuha mo na ang sapat na bilang ng mga alitaptap. Bumalik kay Nuno at ibigay sa kaniya ang garapon.";
    Ref<Object> nunoJarInteractionObject;  // switched on from the claim until the jar is given

    Level2FireflyCompletionManager() : Level2Challenge(2203) {}

    void OnClaimRewardButtonPressed();
    bool IsReadyToGiveJar() { return rewardProcessed && IsGoalMet(); }
    void OnJarGivenToNuno();

    /// The fullest jar in the scene; of equals, a typed one before one that the scene began with.
    static JarFireflyContainer* GetJarContainer();

private:
    void OnStart() override;
    bool IsGoalMet() override;
    void Complete() override;
    void ProcessReward();

    bool rewardProcessed = false;
};

}  // namespace salita
