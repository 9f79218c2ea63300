#pragma once

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Shell/TownDialogueLine.h"

namespace salita {

class TownDialogueManager;

/// A zone that starts a conversation when the player walks in.
class TownDialogueTrigger : public Component {
public:
    Ref<TownDialogueManager> dialogueManager;
    std::vector<TownDialogueLine> dialogueLines;
    bool triggerOnlyOnce = true;

    Event<> onDialogueStarted;  // the box is already open
    Event<> onDialogueEnded;

    void ResetTrigger() { hasTriggered = false; }
    void ResetTriggerForTesting();

private:
    void OnTriggerEnter(Collider& other) override;

    bool hasTriggered = false;
};

}  // namespace salita
