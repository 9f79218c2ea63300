#pragma once

#include <map>
#include <random>

#include "Support/Playtest.h"

namespace salita {

/// How a first player who is a young child plays: slow to read and to type, late to press, and short of the mark
/// with a drag now and then. Walking, jumping and throwing keep their own pace.
struct ChildPace {
    float charactersPerSecond = 12;
    float secondsPerLetter = 1.5f;
    float slowestReaction = 1, quickestReaction = 0.5f;
    int dragsPerMiss = 3;
};

/// A playtest that knows how to play a level, with the on-screen buttons and a finger alone. It looks at the world to
/// decide what to press, but never moves anything itself.
///
/// A move ends early, without failing, when a panel covers the controls or the scene changes.
class Player : public Playtest {
public:
    using Playtest::Playtest;

    enum class Spent { Walking, Reading, Typing, Reacting, Dragging };

    /// From now on, plays at that pace and counts where the game's time goes, scene by scene.
    void PlayAtAChildsPace(ChildPace childPace = ChildPace{});
    const std::map<std::string, std::map<Spent, float>>& TimeSpent() const { return spent; }

    /// Reads what the screen shows first when the pace is a child's, and reacts late to anything but moving and
    /// throwing.
    void Tap(std::string_view name);

    Object& Dude();
    Vec2 Feet();

    /// Jumps over whatever stops him.
    void WalkTo(float x);
    void WalkTo(std::string_view name) { WalkTo(Find(name).Position().x); }

    /// The same, and waits until he has landed.
    void StandAt(float x);

    /// Jumps, steers to `x` in the air, and waits for the landing.
    void JumpTo(float x);

    /// Runs right and keeps jumping. Returns the farthest that his feet got, right and up.
    Vec2 Charge(float seconds);

    /// Steers his middle to a point while he flies, rides, swims or climbs.
    void SteerTo(Vec2 point);
    void SteerTo(std::string_view name) { SteerTo(Find(name).Position()); }
    void ClimbTo(float feetY);
    void WaitUntilStanding();

    /// Opens the word box unless it is open, types, submits, and lets the thing settle.
    void Type(std::string phrase);

    /// The newest object of that name.
    Object& Newest(std::string_view name);

    /// Takes the newest thing of that name by a part of it that is on the screen and under no button.
    void Drag(std::string_view name, Vec2 worldPoint);
    void Drag(std::string_view name, std::string_view target) { Drag(name, Find(target).Position()); }

    /// Types a word and, unless he has it already, drags the thing onto Dude.
    void TypeAndTake(std::string phrase, std::string_view name);

    void TapObject(std::string_view name);

private:
    void Spend(Spent kind, float seconds);
    void Steer(std::optional<float> x, std::optional<float> y, bool hops);
    Vec2 FreePointOn(const Object& object);

    std::optional<ChildPace> pace;
    Spent now = Spent::Walking;
    std::map<std::string, std::map<Spent, float>> spent;
    std::mt19937 reactions{21};
    int drags = 0;
};

/// A game with a student who has not played yet.
class Playthrough : public testing::Test {
protected:
    Playthrough() { game.StartAsNewStudent(); }

    Player game;
};

}  // namespace salita
