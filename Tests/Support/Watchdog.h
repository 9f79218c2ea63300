#pragma once

#include "Support/Playtest.h"

namespace salita {

/// Dude, whether he is switched on or not. None outside a level.
Object* FindDude();

/// In a level, with no panel over the controls.
bool IsAtTheControls();

/// What must hold whatever the player does. Call `Check` after every frame; it fails the playtest on a breach.
class Watchdog {
public:
    explicit Watchdog(Playtest& playtest) : game(playtest) {}

    void Check();
    void CheckFiles();

private:
    /// How long something has held without a break.
    struct Spell {
        std::optional<double> since;

        bool Exceeds(double seconds, bool holds, double now);
    };

    void CheckPlaces(const Object& dude);
    void CheckWalls(Object& dude);
    void CheckTheGoalIsInReach(Vec2 dude);
    [[noreturn]] void Blame(const Object& object, std::string_view what);

    Playtest& game;
    Spell frozen, unpaused, buried, unseen, lost, hopeless;
    Ref<Object> followed;
    Vec2 lastClearPlace;
};

}  // namespace salita
