#pragma once

#include <random>

#include "Support/Playthrough.h"

namespace salita {

class Boss;

/// How a child plays a boss fight: with the buttons alone, each press a reaction time after what it answers.
struct Child {
    static constexpr float Reaction = 0.45f;     // seconds from seeing something to pressing for it
    static constexpr float SeesDangerAt = 4.5f;  // units from Dude's middle, where a shot looks near enough to jump

    /// What it does about a shot: nothing, as the hints say (jump when it comes near, or step back when it is fired),
    /// or jump now and then, whatever is coming.
    enum class Dodge { Never, Jump, StepBack, AtRandom };

    /// Seconds from one press to the next, the least and the most.
    struct Pace {
        float least = 0, most = 0;
    };

    Dodge dodge = Dodge::Never;
    int missEvery = 3;  // one throw in so many goes the wrong way, as Dude turns to look behind him
    Pace pace;          // none: as soon as the thing is back in hand
    Pace jumps{1, 4};   // when it jumps at random
    unsigned seed = 1;

    int throws = 0;  // so far, for the rhythm of its misses
    std::mt19937 dice{seed};

    float Roll(Pace range) {
        return range.most > range.least ? std::uniform_real_distribution(range.least, range.most)(dice) : range.least;
    }
};

/// From where Dude stands, presses `button` at the creature until it has no points left or Dude is beaten. Returns
/// whether it fell.
bool Fight(Player& game, Child& child, std::string_view button, const Boss& creature);

/// Makes a try, and after each defeat the respawn and another, up to `mostTries`. Each try starts at the checkpoint,
/// or where the scene starts, and says whether it won. Returns the tries taken, or `mostTries` + 1 for none.
int TriesToWin(Player& game, int mostTries, const std::function<bool()>& play);

}  // namespace salita
