#pragma once

#include <vector>

#include "Engine/Component.h"
#include "Shell/TownDialogueLine.h"

namespace salita {

class Level2FireflyCompletionManager;
class TownDialogueManager;

/// The zone in which Nuno takes the full jar out of Dude's hand and has his last word.
class NunoJarInteraction : public Component {
public:
    Ref<Level2FireflyCompletionManager> completionManager;
    Ref<TownDialogueManager> dialogueManager;
    std::vector<TownDialogueLine> dialogueLines;
    bool triggerOnlyOnce = true;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    bool hasTriggered = false;
};

}  // namespace salita
