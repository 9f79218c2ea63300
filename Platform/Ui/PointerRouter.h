#pragma once

#include <map>

#include "Input/Input.h"
#include "Ui/Button.h"
#include "Ui/ScrollView.h"

namespace salita {

/// Hands each finger to the button, text input or scroll view that it lands on, a tap on none of them to the scene's
/// objects, and typed keys to the text input with the focus.
class PointerRouter {
public:
    /// The frontmost widget that takes a touch at this point of the canvas, or none.
    static Widget* WidgetAt(Vec2 point);

    void Route(Input& input);

private:
    struct Grip {
        Ref<Button> button;
        Ref<ScrollView> scrollView;
        bool isScrolling = false;
    };

    static void RouteKeystrokes(Input& input);
    static Grip Press(Pointer& pointer);
    void JoinGesture(Grip& newest);
    static void Follow(const Pointer& pointer, Grip& grip);
    static void LetGo(Grip& grip, bool clicks);
    static void TapScene(const Pointer& pointer);

    std::map<std::int64_t, Grip> grips;
};

}  // namespace salita
