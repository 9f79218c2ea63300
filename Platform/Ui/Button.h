#pragma once

#include "Engine/Event.h"
#include "Ui/Widget.h"

namespace salita {

/// Makes its widget something to press, with any number of fingers at once.
class Button : public Component {
public:
    bool interactable = true;

    /// A finger came down on it and was lifted there.
    Event<> onClick;

    /// Always in pairs. The release also comes when the finger slides off or is lost, or the button is hidden.
    Event<> onPress;
    Event<> onRelease;

    bool IsPressed() const { return fingers > 0; }

private:
    friend class PointerRouter;

    int fingers = 0;
};

/// Skips a missing button.
inline void SetInteractable(Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace salita
