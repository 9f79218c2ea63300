#pragma once

#include "Engine/Scene.h"
#include "Kits/Theme.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"
#include "Ui/TextInput.h"

/// The pieces that every screen is made of, in the game's look.
namespace salita {

/// Points of a parent's rectangle.
namespace Anchor {

constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace Anchor

/// Where a widget lies: its centre is `at` (y up) from an anchor of its parent.
struct Place {
    Vec2 anchor = Anchor::Centre;
    Vec2 at;
    Vec2 size;
    Vec2 stretch;  // shares of the parent's size that are added to `size`
};

/// The whole parent, less a margin on each side.
constexpr Place Inset(float left, float top, float right, float bottom) {
    return {Anchor::Centre, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {1, 1}};
}

constexpr Place Whole = Inset(0, 0, 0, 0);

struct TextLook {
    Font font = Theme::Body;
    Vec2 alignment = Anchor::Centre;
    Color color = Theme::Ink;
};

struct ButtonLook {
    Color color = Theme::Green;
    std::string icon;  // under Art/Icons; left of the caption
    std::string name;  // of the object; the caption when empty
};

Object& AddCanvas(Scene& scene, std::string name, int order = Theme::Page);

/// Room for widgets in the world, around a point that is `at` (in units) from the parent.
Object& AddWorldCanvas(Object& parent, std::string name, Vec2 at, int depth);

/// A widget that shows nothing itself.
Object& AddGroup(Object& parent, std::string name, const Place& place = Whole);

/// A box that lets touches through, and one that does not.
Object& AddBox(Object& parent, std::string name, const Place& place, const BoxStyle& style);
Object& AddPanel(Object& parent, std::string name, const Place& place);

/// A colour over the whole parent that blocks all under it.
Object& AddShade(Object& parent, std::string name, Color color);

Label& AddLabel(Object& parent, std::string name, std::string text, const Place& place, const TextLook& look = {});

/// A speech bubble whose tail points down from left of its middle.
Label& AddSpeech(Object& parent, std::string text, const Place& place);

/// At the picture's own size when the place has none. An empty name leaves the picture to a script.
Image& AddImage(Object& parent, std::string_view sprite, Place place);

/// A painted backdrop that fills a screen of any shape.
Image& AddCoverImage(Object& parent, std::string_view sprite);

Button& AddButton(Object& parent, std::string caption, const Place& place, const ButtonLook& look = {});

/// Shows only its icon. It is the least touch size when the place has no size.
Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Place place,
                       Color color = Theme::Cream);

/// Makes a button sound its click and then act.
void OnClick(Button& button, std::function<void()> action);

template <class Screen>
void OnClick(Button& button, Screen& screen, void (Screen::*operation)()) {
    OnClick(button, [&screen, operation] { (screen.*operation)(); });
}

void HideOnClick(Button& button, Object& panel);

TextInput& AddTextInput(Object& parent, std::string name, std::string placeholder, const Place& place);

/// A scroll view whose `content` lines up whatever is added to it.
ScrollView& AddScrollList(Object& parent, std::string name, const Place& place, bool horizontal = false);

/// A vertical list, with a bar at its right that shows how far it is scrolled.
ScrollView& AddListWithBar(Object& parent, std::string name, const Place& place);

/// A panel in the middle of a shade that blocks all under it. It starts hidden: show and hide `root`.
struct Modal {
    Object& root;
    Object& panel;
};

Modal AddModal(Object& parent, std::string name, Vec2 size);

/// A modal with a picture, a few lines and one button.
struct Message {
    Object& root;
    Label& text;
    Button& button;
};

/// A danger or a setback is grave: it gets a night sky, and no bunting.
enum class Mood { Festive, Grave };

struct MessageLook {
    std::string picture;
    std::string text;
    std::string button;
    std::string buttonName;  // the caption when empty
    Mood mood = Mood::Festive;
};

Message AddMessage(Object& parent, std::string name, const MessageLook& look);

}  // namespace salita
