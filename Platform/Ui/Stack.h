#pragma once

#include "Ui/Widget.h"

namespace salita {

/// Lines up the switched-on widgets under its own, downward or to the right, and makes its widget just long enough.
class Stack : public Component {
public:
    bool horizontal = false;
    float spacing = 12;
    float padding = 0;  // before the first and after the last

    /// It also does this by itself at the end of every frame.
    void Rebuild();

private:
    void OnLateFrame() override { Rebuild(); }
};

}  // namespace salita
