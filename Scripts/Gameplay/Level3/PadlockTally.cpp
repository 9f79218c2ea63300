/*
 * Recounts the padlocks every late frame, taking an empty lock reference as an opened one.
 */
#include "Gameplay/Level3/PadlockTally.h"

#include <fmt/core.h>

#include "Ui/Label.h"

namespace salita {

void PadlockTally::OnLateFrame() {
    int openCount = 0;
    for (const auto& [lock, opened, onGate] : padlocks) {
        if (lock) continue;
        ++openCount;
        // Once the replacement shows, this lock has been dealt with, so the effect does not repeat
        // every frame.
        if (!opened || IsShown(opened)) continue;
        Show(opened);
        Hide(onGate);
        if (openingEffect) openingEffect.Spawn(opened->Position());
    }
    SetText(counterText, fmt::format("Kandado: {}/{}", openCount, padlocks.size()));
}

}  // namespace salita
