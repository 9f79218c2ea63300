#pragma once

#include "Engine/Component.h"
#include "Gameplay/Level2/TrashItem.h"

namespace salita {

class CleaningTool;
class Level2MistakeFeedback;

/// A bin for one kind of trash. It offers its button while a dustpan with something in it is in its area.
class TrashBin : public Component {
public:
    TrashCategory acceptedCategory = TrashCategory::Biodegradable;
    Ref<Object> putButton;
    Ref<Level2MistakeFeedback> mistakeFeedback;  // the scene's first, unless set
    bool showConsoleMessages = true;

    void OnPutButtonPressed();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetPutButtonVisible(bool visible) { SetShown(putButton, visible); }

    Ref<CleaningTool> nearbyCleaningTool;  // it follows one tool at a time
    int overlappingToolColliders = 0;
};

}  // namespace salita
