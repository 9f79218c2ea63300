#pragma once

#include "Engine/Component.h"

namespace salita {

/// The question mark over Dude's head when a typed word names nothing.
class PlayerThoughtBubble : public Component {
public:
    Ref<Object> bubbleObject;
    float displayTime = 2;  // game seconds

    /// Shows the bubble for the full time again, even if it is already up.
    void ShowQuestionMark();

private:
    void OnStart() override { Hide(bubbleObject); }

    RoutineHandle activeRoutine;
};

}  // namespace salita
