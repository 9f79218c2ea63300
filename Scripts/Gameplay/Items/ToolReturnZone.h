#pragma once

#include "Engine/Component.h"

namespace salita {

/// Puts a tool that falls in back on the bank, or at Dude's feet while a barrier shuts the bank off, since the word for
/// an axe or a jar never gives a second one.
class ToolReturnZone : public Component {
public:
    Ref<Object> returnPoint;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace salita
