#pragma once

#include "Kits/Interface/Controls.h"
#include "Kits/Play/Dude.h"
#include "Ui/Slider.h"

namespace salita {

class PuzzleManager;
class WordInput;

/// What lies over every level: the direction pad, jump, the Note button and its word box, the hands' buttons, the
/// coins and the pause menu.
struct Hud {
    Object& canvas;
    Label& coins;
    WordInput& wordInput;
};

Hud AddHud(Scene& scene, const Dude& dude, PuzzleManager& manager);

/// A hidden button under the right thumb, for what the tool in hand can do here. Only one may show at a time.
Button& AddActionButton(Object& hudCanvas, std::string name, std::string_view icon);

/// A hidden button between the thumbs, for what can be done at one place.
Button& AddTaskButton(Object& hudCanvas, std::string caption, std::string icon);

/// A goal's progress, under the coins. Showing and hiding the label takes its pill along.
Label& AddCounter(Object& hudCanvas, std::string name, std::string_view icon);

/// A line across the top that says what to do next. It starts hidden.
Label& AddBanner(Object& hudCanvas, std::string name);

struct HealthBar {
    Object& root;
    Slider& slider;
    Label& text;
};

/// Dude's goes under the coins; the bosses' at the top, one under the other.
HealthBar AddDudesHealthBar(Object& hudCanvas, int row);
HealthBar AddBossHealthBar(Object& hudCanvas, std::string_view portrait, int row);

}  // namespace salita
