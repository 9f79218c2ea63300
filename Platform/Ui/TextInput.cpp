/*
 * Edits one line of text, held as whole characters so that the caret can be a plain index into
 * them. `focused` names the one input that receives keystrokes, and Focus and Unfocus keep the
 * typing area in Input in step with it. Text still being composed waits in `composing`, is shown
 * at the caret, and enters `characters` only when it is finished. Whatever changes `characters`
 * must leave the caret between 0 and their count.
 */
#include "Ui/TextInput.h"

#include <algorithm>

#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Graphics/Painter.h"
#include "Ui/PointerRouter.h"

namespace salita {
namespace {

constexpr std::size_t MostCharactersDrawn = 80;  // on either side of the caret; more than any input is wide

Ref<TextInput> focused;

// Line breaks and tabs are dropped with the other control characters, so pasted text stays on one
// line.
std::u32string Printable(std::string_view text) {
    auto characters = Decode(Compose(text));
    std::erase_if(characters, [](char32_t c) { return c < ' ' || c == 0x7f; });
    return characters;
}

}  // namespace

TextInput* TextInput::Focused() {
    return focused;
}

void TextInput::PassFocus(bool backward) {
    auto inputs = FindAll<TextInput>();
    // Leaves out inputs that a touch at their centre would not reach, such as those beneath a
    // panel.
    std::erase_if(inputs, [](const TextInput* input) {
        const auto* widget = input->Get<Widget>();
        return PointerRouter::WidgetAt(widget->Bounds().Centre()) != widget;
    });
    if (inputs.empty()) return;
    if (backward) std::reverse(inputs.begin(), inputs.end());
    // After the last comes the first again, which is also where it starts when none of them has
    // the focus. Going backward is the same walk over the reversed list.
    const auto at = std::find(inputs.begin(), inputs.end(), focused.Get());
    (at == inputs.end() || at + 1 == inputs.end() ? inputs.front() : at[1])->Focus();
}

std::string TextInput::Text() const {
    return Encode(characters);
}

void TextInput::SetText(std::string_view text) {
    characters = Printable(text);
    composing.clear();
    caret = characters.size();
}

std::u32string TextInput::ShownCharacters() const {
    auto shown = std::u32string(characters).insert(caret, composing);
    // Masks a copy, one dot for each character, so the caret's index still fits. Letters being
    // composed are masked too.
    if (isPassword) std::fill(shown.begin(), shown.end(), U'•');
    return shown;
}

std::string TextInput::ShownText() const {
    return Encode(ShownCharacters());
}

void TextInput::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) Unfocus();
}

void TextInput::Focus() {
    if (!Owner().IsActive() || !interactable) return;
    // Must come before the lines below: Unfocus resets the typing area, and would otherwise wipe
    // the new one. It also drops the old input's unfinished letters.
    if (focused) focused->Unfocus();
    focused = this;
    caret = characters.size();
    lastEditTime = Time::RealNow();
    Input::Current().typingArea = Get<Widget>()->Bounds();
    Input::Current().isTypingSecret = isPassword;
}

void TextInput::Unfocus() {
    // Without this, switching off some other input would end the typing in the focused one.
    if (focused != this) return;
    focused = nullptr;
    composing.clear();
    Input::Current().typingArea.reset();
}

void TextInput::Take(Key key) {
    if (!composing.empty()) return;  // the keys belong to the letter being put together
    lastEditTime = Time::RealNow();
    switch (key) {
        case Key::Enter: return onSubmit.Raise();
        // The caret is unsigned, so a step left from 0 would wrap round to a huge index.
        case Key::Left: caret -= caret > 0 ? 1 : 0; return;
        case Key::Right: caret = std::min(caret + 1, characters.size()); return;
        case Key::Home: caret = 0; return;
        case Key::End: caret = characters.size(); return;
        case Key::Delete: characters.erase(caret, 1); return;
        case Key::Backspace:
            if (caret > 0) characters.erase(--caret, 1);
            return;
        default: return;
    }
}

void TextInput::Take(const Input::TextEvent& typed) {
    lastEditTime = Time::RealNow();
    // Each composing event replaces the last one, and finished text clears it.
    composing = typed.isComposing ? Printable(typed.text) : U"";
    if (typed.isComposing || characters.size() >= characterLimit) return;

    // Composed together with what stands before it, so that a tilde typed on its own still makes an ñ.
    const auto after = characters.substr(caret);
    // What stands after the caret is kept, and the rest is cut to fit: with a limit of 10 and 4
    // characters after the caret, 6 remain for the text before it and the typed text together. The
    // check above keeps the subtraction from going below zero.
    characters = Printable(Encode(characters.substr(0, caret)) + typed.text).substr(0, characterLimit - after.size());
    // Set before the tail is put back, so it lands just behind the typed text. Counting the typed
    // characters would go wrong where composing joins two into one.
    caret = characters.size();
    characters += after;
}

void TextInput::Paint(Painter& painter, const Widget::Brush& brush) const {
    const bool hasFocus = focused == this;
    if (hasFocus) painter.DrawBox({focusColor.WithAlpha(0), focusColor, 5, 16}, brush.pose, brush.rect, brush.tint);

    const Rect area{brush.rect.min + Vec2{padding, 0}, brush.rect.max - Vec2{padding, 0}};
    // The 3 extra pixels leave room for the caret at the right edge. The former clip must be put
    // back at the end, or whatever is painted next would be cut to this input.
    const Rect outerClip = painter.SetClip(brush.pose.Enclose(area.Grown(3)).ClippedTo(painter.Clip()));
    const auto shown = ShownCharacters();
    // The caret is drawn behind the letters being composed. Without the focus this is 0, so the
    // text shows from its beginning.
    const std::size_t split = hasFocus ? caret + composing.size() : 0;
    // With the split at 100 drawing starts at character 20, and with it at 30 at 0; the min keeps
    // the unsigned subtraction from wrapping.
    const std::size_t first = split - std::min(split, MostCharactersDrawn);
    const float caretX = font.Width(Encode(shown.substr(first, split - first)));
    // Text wider than the input slides left just enough to keep the caret in view: with the caret
    // at 260 in an area of 200, by 60.
    const Vec2 start = area.At({0, 0.5f}) - Vec2{std::max(0.0f, caretX - area.Size().x), 0};

    if (shown.empty()) {
        painter.DrawText(placeholder, font, brush.pose, start, placeholderColor * brush.tint);
    } else {
        const auto drawn = Encode(shown.substr(first, split - first + MostCharactersDrawn));
        painter.DrawText(drawn, font, brush.pose, start, (interactable ? color : placeholderColor) * brush.tint);
    }
    // Lit for the first 0.6 of each second since the last edit, so the caret stays visible during
    // steady typing.
    if (hasFocus && std::fmod(Time::RealNow() - lastEditTime, 1) < 0.6) {
        painter.Fill(brush.pose.Enclose(Rect::Around(start + Vec2{caretX + 1, 0}, {3, font.LineHeight()})), color);
    }
    painter.SetClip(outerClip);
}

std::string TextOf(const TextInput* input) {
    return input ? input->Text() : "";
}

void SetText(TextInput* input, std::string_view text) {
    if (input) input->SetText(text);
}

}  // namespace salita
