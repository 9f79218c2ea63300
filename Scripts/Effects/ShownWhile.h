#pragma once

#include "Engine/Component.h"

namespace salita {

/// Shows another object for just as long as something holds: a hint, a speech bubble, a counter.
class ShownWhile : public Component {
public:
    Ref<Object> target;
    std::function<bool()> holds;

private:
    void OnLateFrame() override { SetShown(target, holds()); }
};

}  // namespace salita
