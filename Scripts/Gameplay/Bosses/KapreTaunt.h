#pragma once

#include "Engine/Component.h"

namespace salita {

/// The Kapre's laugh when garlic, holy water or a spear is thrown at him, so that a child sees that they do nothing.
class KapreTaunt : public Component {
public:
    Ref<Object> bubbleObject;
    float displayTime = 4;  // game seconds

private:
    void OnTriggerEnter(Collider& other) override;

    RoutineHandle hiding;
};

}  // namespace salita
