#pragma once

#include <span>

#include "Kits/Interface/Controls.h"

namespace salita {

// What the tutorial and the how-to-play menu are both made of.

constexpr Vec2 HelpPanelSize{1160, 676};
constexpr Vec2 HelpBodySize{1096, 416};

/// One page of a help panel: a title above, a body, and room for a row of buttons below.
struct HelpPage {
    Object& root;
    Object& body;
};

HelpPage AddHelpPage(Object& panel, const std::string& title);

/// The middle of the row under a page's body, and the top corners beside its title.
constexpr Place HelpFooter{Anchor::Bottom, {0, 76}, {1096, 92}};
constexpr Place HelpTopLeft{Anchor::TopLeft, {72, -64}};
constexpr Place HelpTopRight{Anchor::TopRight, {-72, -64}};

/// Lets the child leaf through `pages`, which lie under `book`, with "Previous page" and "Next page".
void AddPageTurning(Object& book, std::span<const HelpPage> pages);

/// The illustrated lessons, each in a new page.
HelpPage AddMovingLesson(Object& panel);
HelpPage AddTypingLesson(Object& panel);
HelpPage AddDraggingLesson(Object& panel);
HelpPage AddTalkingLesson(Object& panel);

}  // namespace salita
