/*
 * Reacts only to a throwable in flight, so one lying on the ground brings no laugh.
 */
#include "Gameplay/Bosses/KapreTaunt.h"

#include "Gameplay/Items/ThrowableItem.h"
#include "Physics/Collider.h"
#include "Shell/AudioManager.h"

namespace salita {

void KapreTaunt::OnTriggerEnter(Collider& other) {
    const auto* thrown = other.GetInParents<ThrowableItem>();
    if (!thrown || !thrown->IsInFlight()) return;
    AudioManager::PlayNPC();
    Show(bubbleObject);
    // A new throw restarts the countdown, or the earlier one would hide the bubble too soon.
    hiding.Stop();
    hiding = CallAfter(displayTime, [this] { Hide(bubbleObject); });
}

}  // namespace salita
