#pragma once

#include "Kits/Interface/Controls.h"

/// What the screens outside the levels share.
namespace salita {

constexpr std::string_view GirlAvatar = "Portraits/avatar-girl", BoyAvatar = "Portraits/avatar-boy";

/// The sound players and a canvas, which it returns, with a painted backdrop.
Object& AddPage(Scene& scene, std::string_view backdrop);

/// The page's name on a ribbon at the top.
void AddPageTitle(Object& page, std::string title);

/// In the top left corner.
Button& AddBackButton(Object& page, std::string name = "Back", std::string_view icon = "back");

/// A large button with a picture above its caption. An empty picture leaves that room to the caller.
Button& AddTile(Object& parent, std::string caption, std::string_view picture, const Place& place, Color color);

/// A line of text on a plate that shows only while there is something to say.
Label& AddNotice(Object& parent, const Place& place);

/// Somebody from Art/Characters, standing on a point that is `feet` from the parent's centre.
Object& AddFigure(Object& parent, std::string_view picture, Vec2 feet, float scale, bool facesLeft = false);

/// The same for somebody who breathes, by the name that their two idle pictures share.
Object& AddIdler(Object& parent, const std::string& character, Vec2 feet, float scale, bool facesLeft = false);

}  // namespace salita
