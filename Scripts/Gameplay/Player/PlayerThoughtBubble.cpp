/*
 * Shows the bubble and restarts its hide timer, so that an older timer cannot hide it early.
 */
#include "Gameplay/Player/PlayerThoughtBubble.h"

namespace salita {

void PlayerThoughtBubble::ShowQuestionMark() {
    activeRoutine.Stop();
    Show(bubbleObject);
    activeRoutine = CallAfter(displayTime, [this] { Hide(bubbleObject); });
}

}  // namespace salita
