#pragma once

#include "Engine/Component.h"

namespace salita {

/// Keeps a bit of a scene's dressing up to date, after everything has moved: a tally, a glance, a line of advice.
class EachFrame : public Component {
public:
    std::function<void()> update;

private:
    void OnLateFrame() override { update(); }
};

}  // namespace salita
