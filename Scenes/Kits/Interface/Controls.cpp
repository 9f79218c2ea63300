/*
 * Builds the game's widgets from a few layers: AddGroup makes a child with a Widget, AddBox gives
 * it a look, and buttons, panels, lists and modals are put together from those. Each function
 * attaches its parts to the parent and returns a reference to the piece that callers go on to set
 * up. Looks come from Theme and positions from Place, so screens need few numbers of their own.
 * Modals start hidden, and buttons do nothing until an action is added.
 */
#include "Kits/Interface/Controls.h"

#include "Effects/PulseEffect.h"
#include "Shell/AudioManager.h"
#include "Ui/Box.h"
#include "Ui/Canvas.h"
#include "Ui/ScrollThumb.h"
#include "Ui/Stack.h"

namespace salita {
namespace {

std::string IconName(std::string_view icon) {
    return "Icons/" + std::string(icon);
}

}  // namespace

Object& AddCanvas(Scene& scene, std::string name, int order) {
    Object& canvas = scene.Add(std::move(name));
    canvas.Add<Canvas>().order = order;
    return canvas;
}

Object& AddWorldCanvas(Object& parent, std::string name, Vec2 at, int depth) {
    Object& canvas = parent.AddChild(std::move(name), at);
    canvas.Add<WorldCanvas>().sortingLayer = depth;
    return canvas;
}

// The root of nearly all widgets here. The offset becomes the child's own position and the rest of
// the place goes to its Widget, which is why the functions below can rely on Get<Widget>() after
// calling this.
Object& AddGroup(Object& parent, std::string name, const Place& place) {
    Object& group = parent.AddChild(std::move(name), place.at);
    auto& widget = group.Add<Widget>();
    widget.anchor = place.anchor;
    widget.size = place.size;
    widget.stretch = place.stretch;
    return group;
}

Object& AddBox(Object& parent, std::string name, const Place& place, const BoxStyle& style) {
    Object& box = AddGroup(parent, std::move(name), place);
    box.Add<Box>().style = style;
    return box;
}

Object& AddPanel(Object& parent, std::string name, const Place& place) {
    Object& panel = AddBox(parent, std::move(name), place, Theme::Panel);
    panel.Get<Widget>()->blocksTouches = true;
    return panel;
}

Object& AddShade(Object& parent, std::string name, Color color) {
    Object& shade = AddBox(parent, std::move(name), Whole, {color});
    shade.Get<Widget>()->blocksTouches = true;
    return shade;
}

Label& AddLabel(Object& parent, std::string name, std::string text, const Place& place, const TextLook& look) {
    auto& label = AddGroup(parent, std::move(name), place).Add<Label>();
    label.text = std::move(text);
    label.font = look.font;
    label.alignment = look.alignment;
    label.color = look.color;
    return label;
}

// Returns the label inside the bubble, so a caller can change the words or font; the bubble itself
// is the label's parent.
Label& AddSpeech(Object& parent, std::string text, const Place& place) {
    Object& bubble = AddBox(parent, "Speech", place, {Theme::White, Theme::Ink, 4, 32});
    AddImage(bubble, "Screens/speech-tail", {{0.4f, 0}, {0, -13}});
    return AddLabel(bubble, "Words", std::move(text), Inset(20, 6, 20, 8), {Theme::Heading});
}

Image& AddImage(Object& parent, std::string_view sprite, Place place) {
    const Sprite picture = sprite.empty() ? Sprite() : Sprite(sprite);
    // A place that stretches has chosen its size even when `size` is zero, as Whole does, so the
    // picture's own size must not be added to it. An empty name has no picture to measure and
    // keeps the place as it is.
    if (picture && place.size == Vec2{} && place.stretch == Vec2{}) place.size = picture.Size();
    auto& image = AddGroup(parent, std::string(sprite), place).Add<Image>();
    image.sprite = picture;
    return image;
}

Image& AddCoverImage(Object& parent, std::string_view sprite) {
    Image& image = AddImage(parent, sprite, Whole);
    image.covers = true;
    return image;
}

Button& AddButton(Object& parent, std::string caption, const Place& place, const ButtonLook& look) {
    // The caption doubles as the object's name, so it must be read here before it is moved into
    // the label below.
    Object& face = AddBox(parent, look.name.empty() ? caption : look.name, place, Theme::ButtonFace(look.color));
    if (!look.icon.empty()) AddImage(face, IconName(look.icon), {Anchor::Left, {46, 3}, {52, 52}});
    // The icon ends at 72 from the left, so the caption starts at 76 beside one and at 14 without.
    AddLabel(face, "Caption", std::move(caption), Inset(look.icon.empty() ? 14 : 76, 4, 14, 10), {Theme::Caption});
    return face.Add<Button>();
}

Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Place place, Color color) {
    if (place.size == Vec2{}) place.size = {Theme::TouchSize, Theme::TouchSize};
    const BoxStyle style = Theme::ButtonFace(color, place.size.x / 2);
    // The radius is taken from the width before the lip makes the button taller, so the face above
    // the lip stays round. With a width of 80 and a lip of 8, the button would be 88 high with a
    // radius of 40, and its icon about 50 wide and raised by 4 to sit in the middle of the face.
    place.size.y += style.lip;
    Object& face = AddBox(parent, std::move(name), place, style);
    AddImage(face, IconName(icon), {.at = {0, style.lip / 2}, .size = Vec2{0.62f, 0.62f} * place.size.x});
    return face.Add<Button>();
}

// Adds to what the button already does. A second call on the same button would add a second click
// sound too.
void OnClick(Button& button, std::function<void()> action) {
    button.onClick.Add(button, AudioManager::PlayClick);
    button.onClick.Add(button, std::move(action));
}

// Keeps a reference to the panel, which must therefore live as long as the button can be clicked.
void HideOnClick(Button& button, Object& panel) {
    OnClick(button, [&panel] { Hide(&panel); });
}

TextInput& AddTextInput(Object& parent, std::string name, std::string placeholder, const Place& place) {
    auto& input = AddBox(parent, std::move(name), place, Theme::Field).Add<TextInput>();
    input.placeholder = std::move(placeholder);
    input.font = Theme::Typed;
    input.color = Theme::Ink;
    input.placeholderColor = Theme::SoftInk;
    input.focusColor = Theme::Blue;
    return input;
}

ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, bool horizontal) {
    Object& window = AddGroup(parent, std::move(name), place);
    window.Get<Widget>()->clipsChildren = true;

    const Vec2 start = horizontal ? Anchor::Left : Anchor::Top;
    // Spans the window across the scrolling direction and has no length of its own along it.
    Object& content = AddGroup(window, "Content", {.anchor = start, .stretch = horizontal ? Vec2{0, 1} : Vec2{1, 0}});
    // Pivot and anchor share the starting edge, so content of any length begins there and extends
    // away from it: downwards in a vertical list.
    content.Get<Widget>()->pivot = start;
    content.Add<Stack>().horizontal = horizontal;

    auto& view = window.Add<ScrollView>();
    view.content = content.Get<Widget>();
    view.horizontal = horizontal;
    view.vertical = !horizontal;
    return view;
}

ScrollView& AddListWithBar(Object& parent, std::string name, const Place& place) {
    constexpr float BarWidth = 10;

    // The place goes to this frame, which holds both list and bar. The name is copied here before
    // it is moved into the list.
    Object& frame = AddGroup(parent, name + " frame", place);
    // Leaves 20 free at the right: the bar takes the outer 10, and the other 10 keep it apart from
    // the list.
    ScrollView& list = AddScrollList(frame, std::move(name), Inset(0, 0, 2 * BarWidth, 0));
    Object& track = AddBox(frame, "Track", {Anchor::Right, {-BarWidth / 2, 0}, {BarWidth, 0}, {0, 1}},
                           {.fill = Theme::Sand, .radius = BarWidth});
    track.Add<CanvasGroup>().alpha = 0;
    Object& thumb = AddBox(track, "Thumb", {.stretch = {1, 0}}, {.fill = Theme::SoftInk, .radius = BarWidth});
    thumb.Add<ScrollThumb>().view = list;
    return list;
}

// The root is hidden before the panel is added, so a caller can fill the panel unseen and must
// show the root when it is wanted.
Modal AddModal(Object& parent, std::string name, Vec2 size) {
    Object& root = AddShade(parent, std::move(name), Theme::Shade);
    root.SetActive(false);
    return {root, AddPanel(root, "Panel", {.size = size})};
}

// The button comes without an action, not even one that hides the message, so the caller has to
// add it.
Message AddMessage(Object& parent, std::string name, const MessageLook& look) {
    const Modal modal = AddModal(parent, std::move(name), {920, 420});
    const bool isGrave = look.mood == Mood::Grave;
    const char* sky = isGrave ? "Screens/message-card-night" : "Screens/message-card";
    Object& card = AddImage(modal.panel, sky, {Anchor::Left, {150, -8}}).Owner();
    AddImage(card, look.picture, {.size = {200, 200}}).Owner().Add<PulseEffect>().pulseAmount = 0.03f;
    if (!isGrave) AddImage(modal.panel, "Screens/message-bunting", {Anchor::Top, {0, -20}});
    // The margins put the middle of the text at (296 - 28) / 2 = 134 right of the panel's middle,
    // the same offset as the button's, so the two line up. The text ends 134 above the bottom, 12
    // clear of the button's top.
    Label& text = AddLabel(modal.panel, "Text", look.text, Inset(296, 54, 28, 134), {Theme::Caption});
    return {modal.root, text,
            AddButton(modal.panel, look.button, {Anchor::Bottom, {134, 76}, {320, 92}}, {.name = look.buttonName})};
}

}  // namespace salita
