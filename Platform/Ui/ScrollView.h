#pragma once

#include "Ui/Widget.h"

namespace salita {

/// Lets a finger or the wheel move `content`, a child, behind its widget. Content that is smaller than the view on an
/// axis stays at its anchor. Disabling the view leaves the content to someone else.
class ScrollView : public Component {
public:
    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;

    /// Also stops any gliding.
    void ScrollToTop();

    bool CanScroll() const;

private:
    friend class PointerRouter;

    void OnLateFrame() override;
    void OnDisable() override { velocity = {}; }

    void Drag(Vec2 movement);
    void TurnWheel(Vec2 notches);
    void Scroll(Vec2 movement);
    Rect ContentRect() const;

    Vec2 velocity;  // canvas pixels per second
    bool isHeld = false;
};

}  // namespace salita
