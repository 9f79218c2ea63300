#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Kits/Level.h"
#include "Shell/TownDialogueLine.h"

/// What leads the child through a task of several steps.
namespace salita {

class TownDialogueManager;
class TownDialogueTrigger;

/// A conversation that begins when Dude first stands, or flies, anywhere between `left` and `right`.
TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines);

struct Advice {
    std::string picture;
    std::string text;

    explicit operator bool() const { return !text.empty(); }
};

/// A hint whose words change with what there is to do. It makes way for every panel that pauses the game.
void AddGuide(Level& level, std::function<Advice()> advise);

/// A goal's progress, as in "Puno: 2/5".
void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count);

/// A tool as the guide speaks of it.
struct WantedTool {
    const char* copyName;
    const char* word;
    const char* picture;
    const char* riddle;  // asks for it while there is none
};

/// How Dude comes by the tool: by typing it, by going back for it or by emptying his hand. Empty once he holds it.
Advice AdviceToGet(const Dude& dude, const WantedTool& tool);

}  // namespace salita
