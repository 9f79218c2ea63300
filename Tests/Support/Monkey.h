#pragma once

#include <random>

#include "Support/Playtest.h"

namespace salita {

/// A restless player with many fingers, an uneven clock and a bad line to the school. It has just enough purpose to get
/// around a level: it heads for zones, types words when it is stuck, and drags things to where they might belong.
/// The same seed plays the same game.
class Monkey {
public:
    Monkey(Playtest& playtest, unsigned seed) : game(playtest), generator(seed) {}

    /// Does one thing, which takes from a frame to several seconds.
    void Act();

    /// Presses buttons until the level's controls are free or the scene changes, and fails if neither ever happens.
    void FindTheWayOut();

private:
    using Phase = Input::PointerEvent::Phase;

    struct Finger {
        std::int64_t id;
        Vec2 point;
    };

    void HeadForAZone();
    void TypeAWord();
    void DragAThing();
    void TapAThing();
    void PressAButton();
    void PressTwoButtonsAtOnce();
    void FillAnInput();
    void Fidget();
    void Swipe();
    void Idle();
    void UpsetTheSchool();
    void TurnTheDevice();

    void GetPastAnObstacle();
    void Type(const std::string& text);
    void Steer(Vec2 gap);
    void Drag(Vec2 from, Vec2 to);
    void Tap(Vec2 point);
    void Post(Phase phase, const Finger& finger);
    Finger TouchDown(Vec2 point);
    void Frame();
    void Wait(float seconds);

    /// The centre of a reachable control; one that sets the child back is passed over most of the time, unless
    /// the monkey wants out.
    std::optional<Vec2> AnyButton(bool wantsOut = false);
    std::string AnyText();
    Vec2 AnyPoint();
    Vec2 AnyPointOn(const Collider& collider);
    float Between(float lowest, float highest);
    bool Chance(float share) { return Between(0, 1) < share; }

    template <class Range>
    const auto& AnyOf(const Range& range) {
        return std::data(range)[generator() % std::size(range)];
    }

    Playtest& game;
    std::mt19937 generator;
    std::vector<Finger> restingFingers;
    std::int64_t lastFingerId = 1'000'000;  // clear of the playtest's own
    float frameTime = Time::PhysicsStep;
};

}  // namespace salita
