#pragma once

#include "Graphics/BoxStyle.h"
#include "Graphics/Font.h"

/// The game's colours, type and sizes. Lengths are in canvas pixels.
namespace salita::Theme {

constexpr Color Ink = Color::Hex(0x3b2a24);
constexpr Color SoftInk = Color::Hex(0x6b584e);
constexpr Color Cream = Color::Hex(0xfff8e7);
constexpr Color White = Color::Hex(0xffffff);
constexpr Color Sand = Color::Hex(0xf3e2bd);
constexpr Color Sky = Color::Hex(0x5bbfe8);
constexpr Color Green = Color::Hex(0x6cbf45);
constexpr Color Gold = Color::Hex(0xf5b82e);
constexpr Color Red = Color::Hex(0xe5483c);
constexpr Color Coral = Color::Hex(0xf58a7a);  // a red on which ink can be read
constexpr Color Blue = Color::Hex(0x2f80c9);
constexpr Color Night = Color::Hex(0x1d1830);
constexpr Color Shade = Night.WithAlpha(0.55f);  // over what a panel blocks
constexpr Color LightShade = Night.WithAlpha(0.15f);
constexpr Color DeepShade = Night.WithAlpha(0.85f);
constexpr Color NightMist = Color::Hex(0xa9a6dc);
constexpr Color ForestMist = Color::Hex(0x2b4048);
constexpr Color SunsetMist = Color::Hex(0x4c2c4a);
constexpr Color Violet = Color::Hex(0xc98af0);
constexpr Color Moonlight = Color::Hex(0x8f9bd6);  // as a tint, it puts scenery under the night sky
constexpr Color Twilight = Color::Hex(0x5c5488);   // as a tint, it turns a painted day into evening

constexpr Font Title{48};
constexpr Font Heading{36};
constexpr Font Caption{32};
constexpr Font Body{30};
constexpr Font Banner{28};
constexpr Font Counter{27};
constexpr Font InWorld{26};  // on signs and in speech bubbles
constexpr Font Small{24};
constexpr Font Typed{34, false};

constexpr float TouchSize = 88;  // the least width and height of anything to press
constexpr float Margin = 24;     // from the edge of the screen or of a panel

constexpr BoxStyle Panel{Cream, Ink, 4, 28, 8};
constexpr BoxStyle Card{Sand, Ink, 3, 20};
constexpr BoxStyle PictureCard{Color::Hex(0xd5eefa), Ink, 3, 20};  // pale things stand out on it
constexpr BoxStyle Notice{Ink, Ink, 0, 16};
constexpr BoxStyle Pill{Cream, Ink, 4, 999};
constexpr BoxStyle Field{White, Ink, 4, 16};

constexpr BoxStyle ButtonFace(Color fill, float radius = 20) {
    return {fill, Ink, 4, radius, 6};
}

/// The order of the canvases, back to front.
enum CanvasOrder { Page, Panels, Menus, Cover };

}  // namespace salita::Theme
