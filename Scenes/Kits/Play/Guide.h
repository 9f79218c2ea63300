#pragma once

#include <functional>
#include <string>

#include "Kits/Play/Level.h"

/// What tells the child what to do next, for as long as it is true.
namespace salita {

using Condition = std::function<bool()>;

/// Calls `refresh` late in every frame, for whatever only shows how the level stands.
void KeepUpToDate(Level& level, std::function<void()> refresh);
void ShowWhile(Level& level, Object& target, Condition holds);

/// A message that is open when the level begins, until its button is pressed.
void AddGreeting(Level& level, std::string name, const MessageLook& look);

/// The second row lies under a boss's health bar, or the tally of herbs. Its left half stays clear of a giant's face.
/// The third lies under two bosses' bars.
enum class HintRow { First, Second, SecondLeftHalf, Third };

/// A banner with a picture. It gives way to the word box.
Label& AddHint(Level& level, std::string_view picture, std::string text, Condition holds, HintRow row = HintRow::First);

/// Room for two short lines, with a tail that ends at `tip`. A remark is one that shows while something holds.
Label& AddSpeechBubble(Object& parent, Vec2 tip, std::string text, int depth);
void AddRemark(Level& level, Vec2 tip, std::string text, Condition holds);

struct Advice {
    std::string picture;
    std::string text;

    explicit operator bool() const { return !text.empty(); }
};

/// A hint whose words change with what there is to do. It makes way for every panel that pauses the game.
void AddGuide(Level& level, std::function<Advice()> advise);

/// A goal's progress, as in "Puno: 2/5".
void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count);

/// A label over Dude's head, for a script to write in. It stays switched on, and is unseen while it is empty.
void AddOverheadLabel(Level& level, std::string name);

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
