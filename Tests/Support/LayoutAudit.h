#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Ui/Widget.h"

namespace salita {

/// Switched on, not faded out, and at least partly within the screen and whatever clips it.
bool IsOnScreen(const Widget& widget);

/// The buttons and text inputs that a touch in their middle would reach.
std::vector<Widget*> ReachableControls();

/// What is wrong with the screen as it stands: a control that is too small, off the screen, too close to another or
/// covered by one on its own panel, and a label that is cut off, was laid out too small to read or is too faint on its
/// box. A label that shows what the player `typed`, or a part of it, may shrink as far as it must.
std::vector<std::string> LayoutFlaws(const std::vector<std::string>& typed = {});

/// What the child must reach, touch, read or talk to in a level (a coin, a herb, a padlock, a boulder, a bin, a piece
/// of trash or laundry, a planting spot, a bridge point, a person, the words on a sign or in a speech bubble), wherever
/// it shows on the screen where the camera stands now, that lies under a button or a counter of the HUD. What lies
/// more than a jump behind him as he goes he has passed. With a `reach`, only what lies within it of his feet.
std::vector<std::string> TargetsUnderTheHud(Vec2 feet, bool facesLeft, float reach = INFINITY);

}  // namespace salita
