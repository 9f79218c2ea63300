/*
 * Builds what a level stands on or falls into: ground, one-way platforms, water, mist, trigger
 * zones and the spot for a bridge. Each function adds its objects to level.scene, so a level must
 * exist first. The other ground overload and AddReef end in the first AddGround, while
 * AddRespawnZone and AddBridgePoint start from AddZone. The bridge point also leaves behind a
 * function that switches its outline each frame.
 */
#include "Kits/World/Terrain.h"

#include <fmt/core.h>

#include "Effects/EachFrame.h"
#include "Engine/Screen.h"
#include "Gameplay/Items/ToolReturnZone.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Puzzle/BridgeSnapZone.h"
#include "Kits/World/GroundPicture.h"
#include "Templates/Words.h"

namespace salita {
namespace {

constexpr float Pixel = 1 / Screen::PixelsPerUnit;
constexpr float Overhang = 12;  // beyond a level's ends, for the widest screens

}  // namespace

Object& AddGround(Level& level, Rect rect, std::string_view tiles) {
    // A side that touches the plan's edge is pushed 12 units past it: ground from 0 to 66 comes to
    // start at -12. The top is treated likewise, so a cliff as tall as the plan goes on above it.
    if (rect.min.x <= 0) rect.min.x = -Overhang;
    if (rect.max.x >= level.plan.width) rect.max.x = level.plan.width + Overhang;
    if (rect.max.y >= level.plan.height) rect.max.y = level.plan.height + Overhang;

    Object& ground = level.scene.Add("Ground");
    AddSolid(ground, rect, Layer::Ground);
    auto& picture = ground.Add<GroundPicture>();
    picture.rect = rect;
    picture.standsApart = !tiles.empty();
    picture.tiles = picture.standsApart ? tiles : GroundOf(level.plan.backdrop);
    return ground;
}

Object& AddGround(Level& level, float left, float right, float top) {
    return AddGround(level, {{left, Bedrock}, {right, top}});
}

void AddReef(Level& level, float left, float right, float top) {
    // Naming the backdrop's own tiles gives the same look as leaving them out, but makes
    // standsApart true.
    AddGround(level, {{left, Bedrock}, {right, top}}, GroundOf(level.plan.backdrop));
}

Object& AddPlatform(Level& level, float left, float right, float top) {
    Object& platform = level.scene.Add("Platform");
    AddOneWay(platform, {{left, top - 0.25f}, {right, top}});
    return platform;
}

void AddWater(Level& level, const Rect& rect) {
    Object& water = level.scene.Add("Water");
    const Rect wide{rect.min - Vec2{0.1f, 0.1f}, rect.max + Vec2{0.1f, 0}};
    const float crestBottom = rect.max.y - 30 * Pixel;
    // One pixel taller than it need be, so that it overlaps the crest and leaves no seam.
    AddStretched(water, "Terrain/water-body", {wide.min, {wide.max.x, crestBottom + Pixel}}, Depth::BehindTerrain);
    AddTiled(water, "Terrain/water-top", {{wide.min.x, crestBottom}, wide.max + Vec2{0, 10 * Pixel}},
             Depth::BehindTerrain);
    AddStretched(water, "Terrain/water-body", {rect.min, rect.max - Vec2{0, 8 * Pixel}}, Depth::Water).color.a = 0.3f;
}

void AddMist(Level& level, const Rect& rect, Color tint) {
    Object& mist = level.scene.Add("Mist");
    const float wispsBottom = rect.max.y - Sprite("Terrain/mist").WorldSize().y;
    AddTiled(mist, "Terrain/mist", {{rect.min.x, wispsBottom}, rect.max}, Depth::BehindTerrain).color = tint;
    auto& thick =
        AddStretched(mist, "Terrain/mist", {rect.min, {rect.max.x, wispsBottom + Pixel}}, Depth::BehindTerrain);
    // A tiny patch of the picture, stretched over the whole body, gives an even tone under the
    // wisps.
    thick.region = {{0.4f, 0.005f}, {0.42f, 0.02f}};
    thick.color = tint;
}

Object& AddZone(Level& level, std::string name, const Rect& rect) {
    Object& zone = level.scene.Add(std::move(name), rect.Centre());
    // The object already stands at the centre, so the trigger is laid around its own origin.
    AddTrigger(zone, Rect::Around({}, rect.Size()));
    return zone;
}

void AddRespawnZone(Level& level, const Rect& rect, Vec2 bank) {
    Object& zone = AddZone(level, "Respawn zone", rect);
    Object& point = level.scene.Add("Bank", bank + Vec2{0, Dude::HalfHeight});
    zone.Add<RiverRespawnZone>().respawnPoint = point;
    zone.Add<ToolReturnZone>().returnPoint = point;
    AddSolid(level.scene.Add("Depths"), rect, Layer::Depths).touches = Layer::Footing;
}

Object& AddBridgePoint(Level& level, Vec2 deck, std::string name) {
    Object& point = AddZone(level, std::move(name), Rect::Around(deck, {6, 4.5f}));
    point.Add<BridgeSnapZone>();
    SpriteRenderer& outline = AddPicture(point, "Items/bridge-ghost", {Depth::Props, BridgeDeckPivot});
    point.Add<EachFrame>().update = [&point, &outline] {
        const auto isDecked = [&](float x) {
            // Looks just under the deck, 2.3 to each side of its middle, where a gap of 4.6 has
            // its banks.
            return !Physics::OverlapPoint(point.WorldPose().ToOuter(Vec2{x, -0.05f}), Layer::Platform).empty();
        };
        outline.SetEnabled(!isDecked(-2.3f) || !isDecked(2.3f));  // a bridge that is too short leaves it showing
    };
    return point;
}

}  // namespace salita
