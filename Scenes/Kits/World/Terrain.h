#pragma once

#include "Kits/Play/Level.h"

namespace salita {

/// Below any camera: ground that reaches down to here has no visible underside.
constexpr float Bedrock = -30;

/// A solid block of the place's own ground, which joins the rest of it; or of a set of Art/Terrain, which stands behind
/// that. At a level's end it runs on out of sight.
Object& AddGround(Level& level, Rect rect, std::string_view tiles = {});

/// Ground from `left` to `right` with its surface at `top`.
Object& AddGround(Level& level, float left, float right, float top = 0);

/// The same under water, where it keeps an outline of its own.
void AddReef(Level& level, float left, float right, float top);

/// An unseen surface, for a roof or a bough of the scenery. It is passed from below.
Object& AddPlatform(Level& level, float left, float right, float top);

/// The picture of water alone, with its surface at the top of `rect`. Whatever is in it shows through.
void AddWater(Level& level, const Rect& rect);

/// The same for the mist in a chasm.
void AddMist(Level& level, const Rect& rect, Color tint = {});

/// An object in the middle of `rect`, with a trigger over it.
Object& AddZone(Level& level, std::string name, const Rect& rect);

/// Puts Dude, or a tool, that falls into `rect` back on the `bank`. It cannot see a rider, so it keeps birds out.
void AddRespawnZone(Level& level, const Rect& rect, Vec2 bank);

/// The outline of a bridge, onto which a dragged one snaps. `deck` is the middle of its walking surface; a gap of 4.6
/// suits it.
Object& AddBridgePoint(Level& level, Vec2 deck, std::string name = "Bridge point");

}  // namespace salita
