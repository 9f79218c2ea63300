#include "Graphics/FrameLoop.h"

#include <chrono>
#include <thread>
#include <utility>

namespace salita {
namespace {

using Clock = std::chrono::steady_clock;

/// Where the display does not pace the frames, this keeps the game from burning a core.
constexpr std::chrono::microseconds ShortestFrame{1'000'000 / 150};

}  // namespace

void RunFrames(std::function<bool(float seconds)> frame) {
    auto lastFrame = Clock::now();
    for (bool isFirst = true;; isFirst = false) {
        const auto now = Clock::now();
        const auto elapsed = now - std::exchange(lastFrame, now);
        if (!frame(isFirst ? 0 : std::chrono::duration<float>(elapsed).count())) return;
        std::this_thread::sleep_until(now + ShortestFrame);
    }
}

}  // namespace salita
