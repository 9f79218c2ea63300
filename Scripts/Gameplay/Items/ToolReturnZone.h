#pragma once

#include "Engine/Component.h"

namespace salita {

/// Puts a tool that falls in back on the bank, since the word for an axe or a jar never gives a second one.
class ToolReturnZone : public Component {
public:
    Ref<Object> returnPoint;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace salita
