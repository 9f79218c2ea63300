#pragma once

#include <functional>

namespace salita {

/// Calls `frame` once for each picture, with the real seconds since the last call (0 for the first), until it
/// returns false, and then returns. In a browser the page calls `frame` for each animation frame, and this returns
/// to no one: the caller's locals stay for the frames, and are never destroyed, since a page is closed rather than
/// quit. Time that a browser's tab spends hidden is not counted: the game stops with its frames.
void RunFrames(std::function<bool(float seconds)> frame);

}  // namespace salita
