#pragma once

#include <random>

#include "Support/Playthrough.h"

namespace salita {

class Boss;

/// How a child plays a boss fight: with the buttons alone, each press a reaction time after what it answers.
struct Child {
    static constexpr float Reaction = 0.45f;     // seconds from seeing something to pressing for it
    static constexpr float SeesDangerAt = 4.5f;  // units from Dude's middle, where a shot looks near enough to jump

    /// Seconds, drawn afresh each time between the two.
    struct Pause {
        float least = 0;
        float most = 0;
    };

    /// What it does about a shot, as the hints say: nothing, jump when it comes near, or step back when it is fired.
    /// Or it jumps now and then, whatever comes, as a child does who has heard that jumping helps.
    enum class Dodge { Never, Jump, StepBack, AtRandom };

    Dodge dodge = Dodge::Never;
    int missEvery = 3;         // one throw in so many goes the wrong way, as Dude turns to look behind him
    Pause betweenThrows;       // from one throw to the next, unless it throws as soon as the weapon is ready
    Pause betweenJumps{1, 4};  // when it jumps at random
    std::minstd_rand dice;     // for its pauses

    int throws = 0;  // so far, for the rhythm of its misses
};

/// From where Dude stands, presses `button` at the creature until it has no points left or Dude is beaten. Returns
/// whether it fell.
bool Fight(Player& game, Child& child, std::string_view button, const Boss& creature);

/// Makes a try, and after each defeat the respawn and another, up to `mostTries`. Each try starts at the checkpoint,
/// or where the scene starts, and says whether it won. Returns the tries taken, or `mostTries` + 1 for none.
int TriesToWin(Player& game, int mostTries, const std::function<bool()>& play);

}  // namespace salita
