#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Kits/Controls.h"
#include "Kits/Props.h"
#include "Shell/TownDialogueLine.h"

namespace salita {

class Level2Chore;
class TownDialogueManager;
class TownDialogueTrigger;

/// A conversation that begins when Dude first stands, or flies, anywhere between `left` and `right`.
TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines);

/// A banner that says what to do next. It makes way for the word box and for every panel that pauses the game.
void AddGuide(Level& level, std::function<std::string()> advise);

/// A goal's progress, as in "Puno: 2/5".
void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count);

/// A tool as the guide speaks of it.
struct WantedTool {
    const char* copyName;
    const char* word;
    const char* riddle;  // asks for it while there is none
};

/// How Dude comes by the tool: by typing it, by going back for it or by emptying his hand. Empty once he holds it.
std::string AdviceToGet(const Dude& dude, const WantedTool& tool);

/// A hidden button between the thumbs, for what can be done at one place.
Button& AddTaskButton(Level& level, std::string caption, std::string icon);

/// A gate that keeps tools on this side of it, and a sign before it that says `whileShut` until the gate opens.
Gate AddGateWithSign(Level& level, float x, std::string whileShut, std::string_view picture);

/// A chore's panel and prompt, and the exit that the panel's button opens together with the gate. Returns that button.
Button& AddChoreEnding(Level& level, Level2Chore& chore, std::string portrait, const Gate& gate, std::string nextScene);

}  // namespace salita
