#pragma once

#include <limits>

#include "Ui/TextLayout.h"
#include "Ui/Widget.h"

namespace salita {

/// Plain text that wraps, and shrinks when it must, to fit its widget. It knows no markup, so whatever a guardian or a
/// teacher typed shows as it stands.
class Label : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    std::string text;
    Font font;
    Color color{0, 0, 0, 1};
    Vec2 alignment{0.5f, 0.5f};  // (0, 1) is the top left
    Vec2 padding;                // kept free on each side
    int maxVisibleCharacters = AllCharacters;

    int CharacterCount() const;

    /// Always up to date with the text and the widget.
    const TextLayout& Layout() const;

    void Paint(Painter& painter, const Widget::Brush& brush) const override;

private:
    struct Cache {
        std::string text;
        Font font;
        Vec2 box;
        TextLayout layout;
    };

    mutable Cache cache;
};

/// Skips a missing label.
void SetText(Label* label, std::string text);

}  // namespace salita
