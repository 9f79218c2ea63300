#pragma once

#include "Engine/Event.h"
#include "Graphics/Font.h"
#include "Input/Input.h"
#include "Ui/Widget.h"

namespace salita {

/// One line of typing in its widget. While it has the focus it takes every key; Tab passes the focus on.
class TextInput : public Graphic {
public:
    std::string placeholder;
    Font font{32, false};
    Color color{0, 0, 0, 1};
    Color placeholderColor{0.4f, 0.4f, 0.4f, 1};
    Color focusColor{0, 0, 1, 1};
    float padding = 20;
    bool isPassword = false;
    std::size_t characterLimit = 256;

    Event<> onSubmit;  // Enter

    /// The one that has the focus, or none.
    static TextInput* Focused();

    /// Gives the focus to the next one on the screen, or the one before.
    static void PassFocus(bool backward);

    std::string Text() const;
    void SetText(std::string_view text);

    /// As the player sees it: a password is masked.
    std::string ShownText() const;

    /// One that is not interactable loses the focus and shows its text faded.
    void SetInteractable(bool value);

    /// Does nothing while the input is hidden or not interactable.
    void Focus();
    void Unfocus();

    void Paint(Painter& painter, const Widget::Brush& brush) const override;

private:
    friend class PointerRouter;

    void OnDisable() override { Unfocus(); }

    void Take(Key key);
    void Take(const Input::TextEvent& typed);
    std::u32string ShownCharacters() const;

    std::u32string characters;
    std::u32string composing;
    std::size_t caret = 0;
    double lastEditTime = 0;
    bool interactable = true;
};

/// These skip a missing input, whose text reads as empty.
std::string TextOf(const TextInput* input);
void SetText(TextInput* input, std::string_view text);

}  // namespace salita
