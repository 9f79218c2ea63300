/*
 * Rounds and clamps the value as it is set, and paints the filled part as a box.
 */
#include "Ui/Slider.h"

#include "Graphics/Painter.h"

namespace salita {

void Slider::SetValue(float newValue) {
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
}

void Slider::Paint(Painter& painter, const Widget::Brush& brush) const {
    if (value <= minValue) return;
    // From 0 to 10, a value of 4 fills 0.4 of the width.
    const float share = Clamp01((value - minValue) / (maxValue - minValue));
    painter.DrawBox(style, brush.pose, {brush.rect.min, brush.rect.At({share, 1})}, brush.tint);
}

}  // namespace salita
