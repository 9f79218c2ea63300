#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace salita {

/// What a test that drives the game from outside its process reads of the screen, to know where to touch:
///
///     {"scene": "Login",
///      "controls": [{"name": "TryDemo", "texts": ["Try the demo"], "centre": [0.5, 0.61], "size": [0.23, 0.1]}],
///      "texts": ["Salita", "Try the demo"],
///      "points": {"Bridge": {"at": [0.41, 0.66]}, "Coins": {"text": "1"}}}
///
/// `controls` are the buttons and text inputs that a touch in their middle would reach, and `points` where each of
/// the named objects stands in the world (the middle of what a finger takes it by), or what it reads if it is a label.
/// Places and sizes are fractions of the screen, from its top left corner, so that a page scales them to its canvas.
nlohmann::json ScreenState(const std::vector<std::string>& objectNames = {});

/// In the browser, gives the page `salitaScreen(objectNames)`, which returns `ScreenState` between frames. It only
/// reads. Nothing elsewhere.
void ExposeScreenState();

/// In the browser, sets the page's `Module.firstPicture` to the milliseconds from the page's start to the first
/// picture, as the bare SDL page that it is measured against does. Nothing elsewhere.
void NoteFirstPicture();

}  // namespace salita
