/*
 * Fits the text into the widget less its padding, keeps that layout until something it depends on
 * changes, and paints it line by line.
 */
#include "Ui/Label.h"

#include "Core/Text.h"
#include "Graphics/Painter.h"

namespace salita {

int Label::CharacterCount() const {
    return static_cast<int>(Decode(text).size());
}

const TextLayout& Label::Layout() const {
    const Vec2 box = Get<Widget>()->LocalRect().Size() - padding * 2;
    // Text and font are public and change unannounced, so the cache remembers what its layout was
    // made from.
    if (cache.text != text || cache.font != font || cache.box != box) {
        cache = {text, font, box, TextLayout::Fit(text, font, box)};
    }
    return cache.layout;
}

void Label::Paint(Painter& painter, const Widget::Brush& brush) const {
    if (text.empty() || !brush.pose.Enclose(brush.rect).Overlaps(painter.Clip())) return;
    const TextLayout& layout = Layout();
    const float lineHeight = layout.font.LineHeight();
    const Vec2 origin = Rect{brush.rect.min + padding, brush.rect.max - padding}.At(alignment);

    // The middle of the first line: two lines of 20, centred on an origin at 50, go to 60 and 40.
    float y = origin.y + layout.Height() * (1 - alignment.y) - lineHeight / 2;
    for (const auto& line : layout.lines) {
        if (line.firstCharacter >= maxVisibleCharacters) break;
        // Cut by characters, not bytes, so no UTF-8 sequence is split. The line is still placed by
        // its full width, so it stands still while its characters appear.
        const std::string shown = maxVisibleCharacters == AllCharacters
                                      ? line.text
                                      : Encode(Decode(line.text).substr(0, maxVisibleCharacters - line.firstCharacter));
        painter.DrawText(shown, layout.font, brush.pose, {origin.x - line.width * alignment.x, y}, color * brush.tint);
        y -= lineHeight;
    }
}

void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace salita
