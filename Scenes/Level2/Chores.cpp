/*
 * Ties a chore to the way out of its scene: a gate with one sign for each state, and a panel whose
 * button both informs the chore and opens the gate. The gate has to be made first, as the exit is
 * placed from its position.
 */
#include "Level2/Chores.h"

#include "Gameplay/Level2/Level2Chores.h"
#include "Kits/Play/ChoreTools.h"
#include "Shell/SceneExitTrigger.h"

namespace salita {

Gate AddGateWithSign(Level& level, float x, std::string whileShut, std::string_view picture) {
    const Gate gate = AddGate(level, {x, 0});
    KeepToolsOut(*gate.shut, {{x, -1}, {level.plan.width, level.plan.height}});

    // Both signs share one foot, each as a child of one gate state, so the second takes the place
    // of the first.
    const Vec2 foot{x - 3.1f, 0};
    AddSign(level, foot, std::move(whileShut), picture).SetParent(gate.shut);
    AddSign(level, foot, "Bukas na!\nNasa ibon ka?\nBumaba muna.", "Icons/drop").SetParent(gate.opened);
    return gate;
}

void AddChoreEnding(Level& level, Level2Chore& chore, std::string portrait, const Gate& gate, std::string nextScene) {
    const Message panel = AddMessage(level.panels, "Chore done", {std::move(portrait), "", "Magpatuloy", "Continue"});
    chore.successPanel = panel.root;
    chore.successText = panel.text;
    chore.coinIndicatorText = level.hud.coins;
    chore.travelPromptText = AddBanner(level.hud.canvas, "Travel prompt");
    chore.travelPromptPanel = chore.travelPromptText->Owner();
    // The exit lies 2.8 beyond the gate: a gate at 54.4 puts it at 57.2.
    chore.sceneExitTrigger = AddExit(level, {gate.shut->Position().x + 2.8f, 0}, std::move(nextScene));

    panel.button.onClick.Add(chore, &Level2Chore::OnContinueButtonPressed);
    panel.button.onClick.Add(chore, [gate] { gate.Open(); });
}

}  // namespace salita
