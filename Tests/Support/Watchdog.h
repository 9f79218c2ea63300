#pragma once

#include <map>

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
    void CheckDude(const Object& dude);
    void CheckWalls(Object& dude);

    /// Fails once `isSo` has held for longer than `seconds` of `clock`.
    void Tolerate(std::string_view what, bool isSo, double seconds, double clock);

    Playtest& game;
    std::map<std::string_view, double> soSince;
    Ref<Object> followed;
    Vec2 lastClearPlace;
};

}  // namespace salita
