#pragma once

#include "Graphics/BoxStyle.h"
#include "Ui/Widget.h"

namespace salita {

/// Fills its widget with a rounded box. As a button's face it sinks onto its lip when pressed, and goes grey and flat
/// when the button is off.
class Box : public Graphic {
public:
    BoxStyle style;

    void Paint(Painter& painter, const Widget::Brush& brush) const override;
    bool Hides(const Widget::Brush& brush, const Rect& area) const override;
};

}  // namespace salita
