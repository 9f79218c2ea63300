/*
 * Walks the children in order, adding up their sizes along one axis; the other axis is left alone.
 */
#include "Ui/Stack.h"

namespace salita {

void Stack::Rebuild() {
    const auto axis = horizontal ? &Vec2::x : &Vec2::y;
    float length = padding;
    float gap = 0;
    for (Object* child : Owner().Children()) {
        auto* widget = child->Get<Widget>();
        if (!widget || !child->IsActiveSelf()) continue;
        // No gap before the first. Padding 10, spacing 12 and heights 40 and 20 give middles at 30
        // and 72, and a length of 92.
        length += std::exchange(gap, spacing);
        const float middle = length + widget->size.*axis / 2;
        widget->anchor.*axis = horizontal ? 0 : 1;
        widget->pivot.*axis = 0.5f;
        child->local.position.*axis = horizontal ? middle : -middle;
        length += widget->size.*axis;
    }
    Get<Widget>()->size.*axis = length + padding;
}

}  // namespace salita
