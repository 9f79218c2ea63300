#include "Kits/World/Props.h"

#include <fmt/core.h>

#include "Effects/EachFrame.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Level1/CoinCollectible.h"
#include "Kits/Motion.h"
#include "Kits/World/Terrain.h"
#include "Shell/SceneExitTrigger.h"

namespace salita {
namespace {

constexpr float SunkIn = 0.06f;  // so that nothing seems to hover over the turf

}  // namespace

Object& AddScenery(Level& level, std::string_view picture, Vec2 foot, const SceneryLook& look) {
    Object& scenery = level.scene.Add(std::string(picture), foot - Vec2{0, look.pivot == Pivot::Foot ? SunkIn : 0});
    AddPicture(scenery, fmt::format("Scenery/{}", picture), {look.depth, look.pivot, look.scale, look.flip});
    return scenery;
}

void Scatter(Level& level, std::string_view picture, std::initializer_list<float> places, float y) {
    constexpr float Sizes[] = {1, 0.86f, 1.1f};
    for (int count = 0; const float x : places) {
        AddScenery(level, picture, {x, y}, {Sizes[count % 3], count % 2 == 1});
        ++count;
    }
}

Object& AddPerson(Level& level, std::string name, std::string_view character, Vec2 foot, bool facesLeft) {
    Object& person = level.scene.Add(std::move(name), foot);
    AddLoop(person, fmt::format("Characters/{}", character), 2, 1.8f, {.pivot = Pivot::Foot, .flip = facesLeft});
    return person;
}

Object& AddOnlooker(Level& level, std::string name, std::string_view character, Vec2 foot) {
    Object& person = AddPerson(level, std::move(name), character, foot);
    person.Add<EachFrame>().update = [&picture = *person.Get<SpriteRenderer>(), &dude = level.dude.object] {
        picture.flipX = dude.Position().x < picture.Position().x;
    };
    return person;
}

Object& AddSign(Level& level, Vec2 foot, std::string text, std::string_view picture) {
    Object& sign = AddScenery(level, "signboard", foot);
    sign.name = "Sign";
    Object& board = AddWorldCanvas(sign, "Board", {0, 1.81f}, Depth::Scenery);
    AddLabel(board, "Words", std::move(text), {.size = {214, 112}}, {Theme::InWorld});
    if (picture.empty()) return sign;
    AddImage(AddBox(board, "Badge", {.at = {0, 100}, .size = {84, 84}}, {Theme::PictureCard.fill, Theme::Ink, 3, 999}),
             picture, Inset(12, 12, 12, 12));
    return sign;
}

void AddPlacard(Object& parent, std::string heading, std::string detail, Color rim) {
    Object& sign = AddWorldCanvas(parent, "Placard", {0, 3.1f}, Depth::Scenery);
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
    level.manager.hiddenCoinRewardId = rewardId;
    Object& coin = AddZone(level, "Hidden coin", Rect::Around(at, {0.7f, 0.7f}));
    coin.Add<CoinCollectible>();
    Object& picture = coin.AddChild("Picture");
    AddPicture(picture, "Items/coin", {Depth::Scenery}).sortingOrder = -1;  // it peeps out from behind the scenery
    AddBobbing(picture);
    return coin;
}

void Gate::Open() const {
    Hide(shut);
    Show(opened);
}

Gate AddGate(Level& level, Vec2 foot, std::string_view picture) {
    Object& gate = level.scene.Add("Gate", foot - Vec2{0, SunkIn});
    const Vec2 size = Sprite(fmt::format("Scenery/{}-closed", picture)).WorldSize();
    const float lintel = size.y - 0.8f, top = level.plan.height - foot.y + 8;
    const std::string post = fmt::format("Scenery/{}-post", picture);
    const float halfWidth = Sprite(post).WorldSize().x / 2;
    AddTiled(gate, post, {{-halfWidth, lintel + 0.15f}, {halfWidth, top}}, Depth::Scenery);
    AddSolid(gate, {{-0.4f, lintel}, {0.4f, top}}, Layer::Ground);

    Object& shut = gate.AddChild("Shut");
    AddPicture(shut, fmt::format("Scenery/{}-closed", picture), {Depth::Scenery, Pivot::Foot});
    AddSolid(shut, {{-0.4f, -1}, {0.4f, lintel}}, Layer::Ground);

    Object& opened = gate.AddChild("Opened");
    AddPicture(opened, fmt::format("Scenery/{}-open", picture), {Depth::Scenery, Pivot::Foot});
    opened.SetActive(false);
    return {shut, opened};
}

SceneExitTrigger& AddExit(Level& level, Vec2 foot, std::string nextScene) {
    AddScenery(level, "exit-arrow", foot);
    auto& exit = AddZone(level, "Exit", {foot, {level.plan.width, level.plan.height}}).Add<SceneExitTrigger>();
    exit.nextSceneName = std::move(nextScene);
    exit.travelEnabledAtStart = false;
    return exit;
}

}  // namespace salita
