#pragma once

#include "Graphics/BoxStyle.h"
#include "Ui/Widget.h"

namespace salita {

/// A bar that fills its widget from the left as far as its value says. It only shows; nobody drags it.
class Slider : public Graphic {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    BoxStyle style;

    float Value() const { return value; }

    /// Held within the range, and rounded when the slider shows whole numbers.
    void SetValue(float newValue);

    void Paint(Painter& painter, const Widget::Brush& brush) const override;

private:
    float value = 0;
};

}  // namespace salita
