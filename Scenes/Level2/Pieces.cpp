/*
 * Puts together the parts that Level 2's scenes share: talk zones, live texts, a task button, a
 * signed gate and a chore's ending. The Add functions place objects and wire them; later events
 * run through the callbacks they leave behind. AddChoreEnding needs a finished gate, since it
 * places the exit by it and opens it from the panel's button.
 */
#include "Level2/Pieces.h"

#include <fmt/core.h>

#include "Effects/LiveText.h"
#include "Engine/Time.h"
#include "Gameplay/Level2/Level2Chores.h"
#include "Kits/Terrain.h"
#include "Kits/Tools.h"
#include "Shell/SceneExitTrigger.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"

namespace salita {
namespace {

// `write` moves into an object of the scene and is run after the caller has returned, so it must
// own what it captures or refer to things that last as long as the scene.
void KeepWritten(Level& level, Label& label, std::function<std::string()> write) {
    auto& text = level.scene.Add("Live text").Add<LiveText>();
    text.label = label;
    text.write = std::move(write);
}

}  // namespace

TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines) {
    auto& talk = AddZone(level, "Talk", {{left, 0}, {right, level.plan.height}}).Add<TownDialogueTrigger>();
    talk.dialogueManager = box;
    talk.dialogueLines = std::move(lines);
    return talk;
}

void AddGuide(Level& level, std::function<std::string()> advise) {
    KeepWritten(level, AddBanner(level.hud.canvas, "Guide"),
                [advise = std::move(advise), wordBox = level.manager.promptPanel] {
                    // `advise` is not run at all while the game is paused or the word box is open.
                    return Time::Scale() == 0 || IsShown(wordBox) ? "" : advise();
                });
}

void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count) {
    KeepWritten(level, AddCounter(level.hud.canvas, "Tally", icon),
                [word = std::move(word), goal, count = std::move(count)] {
                    return fmt::format("{}: {}/{}", word, count(), goal);
                });
}

std::string AdviceToGet(const Dude& dude, const WantedTool& tool) {
    const Object* copy = FindByName(tool.copyName);
    if (copy && copy->IsAtOrUnder(dude.object)) return "";
    // Comes before the riddle and the directions, because a full hand has to be emptied whether or
    // not a copy exists.
    if (dude.hands.HasHeldTool()) return fmt::format("Bitawan muna ang hawak mo.\nKailangan mo ng {}.", tool.word);
    if (!copy) return tool.riddle;

    const Vec2 way = copy->Position() - dude.object.Position();
    const char* side = way.x < 0 ? "kaliwa" : "kanan";
    // Up or down wins only if it is more than 3 away and farther than left or right: (2, -5) gives
    // "ibaba", below, but (-4, 3.5) gives "kaliwa", left.
    if (std::abs(way.y) > std::max(3.0f, std::abs(way.x))) side = way.y < 0 ? "ibaba" : "itaas";
    return fmt::format("Pulutin ang {}. Nasa {} mo ito.", tool.word, side);
}

Button& AddTaskButton(Level& level, std::string caption, std::string icon) {
    Button& button = AddButton(level.hud.canvas, std::move(caption), {Anchor::Bottom, {0, 66}, {300, 96}},
                               {Theme::Gold, std::move(icon)});
    Hide(&button);
    return button;
}

Gate AddGateWithSign(Level& level, float x, std::string whileShut, std::string_view picture) {
    const Gate gate = AddGate(level, {x, 0});
    KeepToolsOut(*gate.shut, {{x, -1}, {level.plan.width, level.plan.height}});

    const Vec2 foot{x - 3.1f, 0};
    // The signs share one foot because each hangs on its own half of the gate and comes and goes
    // with it.
    AddSign(level, foot, std::move(whileShut), picture).SetParent(gate.shut);
    AddSign(level, foot, "Bukas na!\nSakay ng ibon?\nBumaba muna.", "Icons/drop").SetParent(gate.opened);
    return gate;
}

Button& AddChoreEnding(Level& level, Level2Chore& chore, std::string portrait, const Gate& gate,
                       std::string nextScene) {
    const Message panel = AddMessage(level.panels, "Chore done", {std::move(portrait), "", "Magpatuloy", "Continue"});
    chore.successPanel = panel.root;
    chore.successText = panel.text;
    chore.coinIndicatorText = level.hud.coins;
    chore.travelPromptText = AddBanner(level.hud.canvas, "Travel prompt");
    chore.travelPromptPanel = chore.travelPromptText->Owner();
    chore.sceneExitTrigger = AddExit(level, {gate.shut->Position().x + 2.8f, 0}, std::move(nextScene));

    panel.button.onClick.Add(chore, &Level2Chore::OnContinueButtonPressed);
    // Holds a copy of the gate, because the click comes long after the caller's reference may have
    // ended.
    panel.button.onClick.Add(chore, [gate] { gate.Open(); });
    return panel.button;
}

}  // namespace salita
