#include <emscripten.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>

#include "Graphics/FrameLoop.h"

extern "C" bool salita_take_was_hidden();  // WindowSystemBrowser.js

namespace salita {
namespace {

using Clock = std::chrono::steady_clock;

struct Loop {
    std::function<bool(float seconds)> frame;
    Clock::time_point lastFrame = Clock::now();
    bool isFirst = true;
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void RunOne() {
    Loop& loop = TheLoop();
    const auto now = Clock::now();
    const auto elapsed = now - std::exchange(loop.lastFrame, now);
    const bool countsNoTime = std::exchange(loop.isFirst, false) || salita_take_was_hidden();
    try {
        if (!loop.frame(countsNoTime ? 0 : std::chrono::duration<float>(elapsed).count()))
            emscripten_cancel_main_loop();
    } catch (const std::exception& failure) {
        // As the desktop game ends with its reason, and the page says that the game stopped, rather than going on
        // from a frame half done.
        fmt::print(stderr, "salita: {}\n", failure.what());
        std::abort();
    }
}

}  // namespace

void RunFrames(std::function<bool(float seconds)> frame) {
    TheLoop().frame = std::move(frame);
    // 0: at the display's own rate. true: this call does not return to its caller, whose locals the frames use.
    emscripten_set_main_loop(RunOne, 0, true);
}

}  // namespace salita
