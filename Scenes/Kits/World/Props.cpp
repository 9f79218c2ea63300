/*
 * Puts the things of a level into its scene: scenery, people, signs, coins, gates and exits. The
 * builders take a point, often where a thing meets the ground, and hang pictures, small canvases,
 * colliders or zones on an object there. Two of them also change what the level shares: a hidden
 * coin gives its reward to the manager, and a gated exit adds its opening to the continue button.
 */
#include "Kits/World/Props.h"

#include <fmt/core.h>

#include <algorithm>

#include "Effects/EachFrame.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/CoinCollectible.h"
#include "Kits/Motion.h"
#include "Kits/World/Terrain.h"
#include "Shell/SceneExitTrigger.h"

namespace salita {
namespace {

constexpr float SunkIn = 0.06f;  // so that nothing seems to hover over the turf

/// The picture on top of a sign, on a card that takes the thing's shape. A long, upright thing leans, to fit larger.
void AddBadge(Object& board, std::string_view picture) {
    // Keeps the lower edge 60 above the board's origin, however high the thing is.
    const auto onTop = [](Vec2 size) { return Place{.at = {0, 60 + size.y / 2}, .size = size}; };
    constexpr Vec2 LeastCard{104, 104}, Margins{26, 22};
    if (picture.starts_with("Portraits/")) {
        AddImage(board, picture, onTop(LeastCard));
        return;
    }

    const Vec2 size = Sprite(picture).Size();
    const bool isTall = size.y > 2.5f * size.x;
    const float lean = isTall ? -28.0f : 0.0f;
    // `extent` is the box around the leaning picture, so it is the lean that must fit the room. A
    // 100 by 100 sprite stays upright and gets the least of 2.04, 0.82 and 1.3. Its card is then
    // 82 + 26 = 108 wide and 82 + 22 = 104 high. The 1.3 limits how far a small sprite is
    // enlarged.
    const Vec2 room{204, isTall ? 122.0f : 82.0f}, extent = Pose{.rotation = lean}.Enclose({{}, size}).Size();
    const float scale = std::min({room.x / extent.x, room.y / extent.y, 1.3f});
    const Vec2 snug = extent * scale + Margins;
    Object& card = AddBox(board, "Badge", onTop({std::max(snug.x, LeastCard.x), std::max(snug.y, LeastCard.y)}),
                          Theme::PictureCard);
    // The size is that of the picture before it leans; the rotation then fills out `extent`.
    AddImage(card, picture, {.size = size * scale}).Owner().local.rotation = lean;
}

}  // namespace

Object& AddScenery(Level& level, std::string_view picture, Vec2 foot, const SceneryLook& look) {
    // Only what stands on its foot is sunk; a vine hung by its top stays exactly at its root.
    Object& scenery = level.scene.Add(std::string(picture), foot - Vec2{0, look.pivot == Pivot::Foot ? SunkIn : 0});
    AddPicture(scenery, fmt::format("Scenery/{}", picture), {look.depth, look.pivot, look.scale, look.flip});
    return scenery;
}

void Scatter(Level& level, std::string_view picture, std::initializer_list<float> places, float y) {
    constexpr float Sizes[] = {1, 0.86f, 1.1f};
    for (int count = 0; const float x : places) {
        // Sizes repeat after three and flips after two, so the same pair returns only at the
        // seventh place.
        AddScenery(level, picture, {x, y}, {Sizes[count % 3], count % 2 == 1});
        ++count;
    }
}

void AddCliffPlants(Level& level, std::initializer_list<Vec2> roots, Color tint) {
    for (bool flip = false; const Vec2 root : roots) {
        // Turned before its first use, so the first root gets the larger, flipped plants and the
        // next the smaller ones. The vines hang from their top, and the clump is set over the
        // point they hang from.
        flip = !flip;
        Object& vines = AddScenery(level, "vines", root, {flip ? 0.85f : 0.6f, flip, Depth::Props, Pivot::Top});
        Object& clump = AddScenery(level, "cliff-plants", root, {flip ? 1 : 0.85f, flip, Depth::Props, {0.35f, 0.4f}});
        vines.Get<SpriteRenderer>()->color = clump.Get<SpriteRenderer>()->color = tint;
    }
}

Object& AddPerson(Level& level, std::string name, std::string_view character, Vec2 foot, bool facesLeft) {
    Object& person = level.scene.Add(std::move(name), foot);
    AddLoop(person, fmt::format("Characters/{}", character), 2, 1.8f, {.pivot = Pivot::Foot, .flip = facesLeft});
    return person;
}

Object& AddOnlooker(Level& level, std::string name, std::string_view character, Vec2 foot) {
    Object& person = AddPerson(level, std::move(name), character, foot);
    // The picture is drawn facing right, so it is flipped while Dude is to the left. Both
    // references are kept, so Dude's object must last as long as this person is updated.
    person.Add<EachFrame>().update = [&picture = *person.Get<SpriteRenderer>(), &dude = level.dude.object] {
        picture.flipX = dude.Position().x < picture.Position().x;
    };
    return person;
}

Object& AddSign(Level& level, Vec2 foot, std::string text, std::string_view picture) {
    Object& sign = AddScenery(level, "signboard", foot);
    // AddScenery has named the object after its picture.
    sign.name = "Sign";
    Object& board = AddWorldCanvas(sign, "Board", {0, SignBoardHeight}, Depth::Words);
    AddLabel(board, "Words", std::move(text), {.size = {210, 112}}, {Theme::InWorld});
    if (!picture.empty()) AddBadge(board, picture);
    return sign;
}

void AddPlacard(Object& parent, std::string heading, std::string detail, Color rim) {
    Object& sign = AddWorldCanvas(parent, "Placard", {0, 3.1f}, Depth::Words);
    // The post's top is at -110 + 100 = -10 and the board's lower edge at -48, so the two overlap
    // and look joined. The post comes first, to lie behind.
    AddBox(sign, "Post", {.at = {0, -110}, .size = {16, 200}}, {Theme::Sand, Theme::Ink, 3, 4});
    Object& board = AddBox(sign, "Board", {.size = {240, 96}}, {Theme::Cream, rim, 7, 18});
    AddLabel(board, "Heading", std::move(heading), Inset(10, 8, 10, 46), {Theme::Body});
    AddLabel(board, "Detail", std::move(detail), Inset(10, 48, 10, 10), {Theme::Small, Anchor::Centre, Theme::SoftInk});
}

void AddNumberTag(Object& parent, Vec2 at, std::size_t number) {
    Object& badge = AddBox(AddWorldCanvas(parent, "Tag", at, Depth::Props), "Badge", {.size = {40, 40}}, Theme::Pill);
    AddLabel(badge, "Number", std::to_string(number), Whole, {Theme::Small});
}

Object& AddMarker(Object& parent, std::string_view marker, Vec2 at) {
    Object& object = parent.AddChild("Marker", at);
    AddPicture(object, fmt::format("Items/{}", marker), {Depth::Effects, Pivot::Foot});
    AddBobbing(object);
    return object;
}

Object& AddHiddenCoin(Level& level, Vec2 at, int rewardId) {
    // The manager holds a single id, so a second hidden coin in the same level would replace the
    // first one's reward.
    level.manager.hiddenCoinRewardId = rewardId;
    Object& coin = AddZone(level, "Hidden coin", Rect::Around(at, {0.7f, 0.7f}));
    coin.Add<CoinCollectible>();
    // The picture is a child so that it bobs alone, while the zone that collects the coin keeps
    // still.
    Object& picture = coin.AddChild("Picture");
    AddPicture(picture, "Items/coin", {Depth::Scenery}).sortingOrder = -1;  // it peeps out from behind the scenery
    AddBobbing(picture);
    return coin;
}

// The door's collider belongs to `shut` and goes with it. The wall above the lintel belongs to the
// gate itself and stays.
void Gate::Open() const {
    Hide(shut);
    Show(opened);
}

Gate AddGate(Level& level, Vec2 foot, std::string_view picture) {
    Object& gate = level.scene.Add("Gate", foot - Vec2{0, SunkIn});
    const Vec2 size = Sprite(fmt::format("Scenery/{}-closed", picture)).WorldSize();
    // Both are measured from the foot. The passage ends 0.8 below the top of the picture. With a
    // ceiling at 12 and a foot at 2, the wall rises to 12 - 2 + 8 = 18, well past the ceiling, so
    // that Dude cannot fly over the gate.
    const float lintel = size.y - 0.8f, top = level.plan.height - foot.y + 8;
    const std::string post = fmt::format("Scenery/{}-post", picture);
    const float halfWidth = Sprite(post).WorldSize().x / 2;
    AddTiled(gate, post, {{-halfWidth, lintel + 0.15f}, {halfWidth, top}}, Depth::Scenery);
    AddSolid(gate, {{-0.4f, lintel}, {0.4f, top}}, Layer::Ground);

    Object& shut = gate.AddChild("Shut");
    AddPicture(shut, fmt::format("Scenery/{}-closed", picture), {Depth::Scenery, Pivot::Foot});
    // Starts 1 below the foot and ends where the fixed wall begins, which leaves no gap to slip
    // through.
    AddSolid(shut, {{-0.4f, -1}, {0.4f, lintel}}, Layer::Ground);

    Object& opened = gate.AddChild("Opened");
    AddPicture(opened, fmt::format("Scenery/{}-open", picture), {Depth::Scenery, Pivot::Foot});
    opened.SetActive(false);
    return {shut, opened};
}

SceneExitTrigger& AddExit(Level& level, Vec2 foot, std::string nextScene) {
    AddScenery(level, "exit-arrow", foot);
    // Reaches from the foot to the level's right end and ceiling, so `foot` must lie to the left
    // of the one and below the other.
    auto& exit = AddZone(level, "Exit", {foot, {level.plan.width, level.plan.height}}).Add<SceneExitTrigger>();
    exit.nextSceneName = std::move(nextScene);
    // The exit does nothing until someone calls EnableTravel(true), as AddGatedExit does on a
    // press of the continue button.
    exit.travelEnabledAtStart = false;
    return exit;
}

void AddGatedExit(Level& level, const Gate& gate, Vec2 foot, std::string nextScene) {
    SceneExitTrigger& exit = AddExit(level, foot, std::move(nextScene));
    // The gate is copied, because the caller's may be gone by the time of the press; the copy
    // still leads to the same two objects. One press both clears the way and enables travel, so an
    // open gate has a working exit behind it.
    level.continueButton.onClick.Add(exit, [gate, &exit] {
        gate.Open();
        exit.EnableTravel(true);
    });
}

}  // namespace salita
