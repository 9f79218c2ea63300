#pragma once

#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

class Label;

/// Shows which padlocks are left: in the counter, where each one hung, and on the gate that they hold shut.
class PadlockTally : public Component {
public:
    struct Padlock {
        Ref<Object> lock;    // gone once it is opened
        Ref<Object> opened;  // shown in its place
        Ref<Object> onGate;
    };

    std::vector<Padlock> padlocks;
    Ref<Label> counterText;
    Template openingEffect;

private:
    void OnLateFrame() override;
};

}  // namespace salita
