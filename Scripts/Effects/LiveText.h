#pragma once

#include <functional>
#include <string>

#include "Engine/Component.h"

namespace salita {

class Label;

/// Keeps a label saying what is true now, and hides it while there is nothing to say. Put it on another object.
class LiveText : public Component {
public:
    Ref<Label> label;
    std::function<std::string()> write;

private:
    void OnLateFrame() override;
};

}  // namespace salita
