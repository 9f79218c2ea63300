/*
 * Lays out the street from Aling Linda's house past five pieces of laundry to the river, and on to
 * a gate and the exit. The PuzzleManager is the shared state: the builders hand it the panels,
 * texts and markers it works with, and the laundry, the delivery zone and the far bank each get a
 * link to it. Hints, remarks and Aling Linda's move to the river read its count and its solved
 * state over and over, and so follow the play without being told.
 */
#include "Level1/Level1.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "Gameplay/Layers.h"
#include "Gameplay/Level1/AlingLindaReceiver.h"
#include "Gameplay/Level1/CoinCollectible.h"
#include "Gameplay/Level1/NPCInteract.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Level1/SinampayCollectible.h"
#include "Gameplay/Level1/SinampayItem.h"
#include "Gameplay/Level1/WarningSignInteract.h"
#include "Graphics/Camera.h"
#include "Kits/Help/Tutorial.h"
#include "Kits/Motion.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"

namespace salita {
namespace {

constexpr float RiverLeft = 66, RiverRight = 70.6f, GateX = 78.6f;
constexpr float LindasHome = 11.5f, ByTheRiver = 60.4f;
constexpr float OutOfSight = 12;  // from Dude, on the widest screen

// It holds references, so a copy still means the same two objects. That lets a listener keep one
// by value after the builder has returned.
struct AlingLinda {
    Object& her;
    Object& delivery;  // the place where she takes the laundry
};

AlingLinda AddAlingLinda(Level& level, Vec2 foot) {
    PuzzleManager& manager = level.manager;
    Object& linda = AddPerson(level, "Aling Linda", "linda", foot);
    AddTrigger(linda, {{-0.8f, 0}, {0.8f, 3}});
    auto& tap = linda.Add<NPCInteract>();
    tap.puzzleManager = manager;
    tap.mainCamera = level.camera.Get<Camera>();
    manager.clickIndicator = AddMarker(linda, "tap-marker", {0, 2});
    AddPicture(linda.AddChild("Basket", {1.25f, 0}), "Items/laundry-basket", {.pivot = Pivot::Foot});
    // Reaches from 1.6 left of her to 2.2 right, so that it takes in the basket at 1.25. It is an
    // object of its own and not her child, so whatever moves her must move it too.
    Object& delivery = AddZone(level, "Laundry delivery", {foot - Vec2{1.6f, 0}, foot + Vec2{2.2f, 3}});
    delivery.Add<AlingLindaReceiver>().puzzleManager = manager;

    // The words are left empty here, since the manager holds on to the text below and the panel
    // serves for whatever she has to say.
    const Message dialogue = AddMessage(level.panels, "Dialogue", {"Portraits/linda", "", "Opo!", "Close dialogue"});
    dialogue.button.onClick.Add(manager, &PuzzleManager::CloseDialogue);
    manager.dialoguePanel = dialogue.root;
    manager.dialogueText = dialogue.text;
    manager.sinampayCounterText = AddCounter(level.hud.canvas, "Laundry counter", "laundry");
    return {linda, delivery};
}

/// Once he has all five, she waits for him on his way to the river, so that he need not walk back the whole street;
/// unless he is near her home then, so that nobody sees her vanish.
void AddWalkToTheRiver(Level& level, AlingLinda linda) {
    KeepUpToDate(level, [linda, &manager = level.manager, &dude = level.dude.object, isDecided = false]() mutable {
        if (isDecided || manager.CollectedSinampay() < manager.requiredSinampay) return;
        // Set before the distance is looked at, so the choice is made once, at the moment the
        // count is reached. If Dude is at 20 then, 8.5 from her home, she stays there for good,
        // even when he walks off later. At 24 he is 12.5 away, and she goes.
        isDecided = true;
        if (std::abs(dude.Position().x - LindasHome) < OutOfSight) return;
        // The same step of 48.9 for both keeps the zone in its place around her.
        const Vec2 move{ByTheRiver - LindasHome, 0};
        linda.her.SetPosition(linda.her.Position() + move);
        linda.delivery.SetPosition(linda.delivery.Position() + move);
    });
}

// Where she stands is the only record of her move. The 1 is slack around her home at 11.5, and the
// river spot at 60.4 is far beyond it, so moving either place closer to the other needs a look
// here.
bool HasGoneToTheRiver(const Object& linda) {
    return linda.Position().x > LindasHome + 1;
}

/// For the child who runs past her, the one who has found everything and wonders what now, and the one on a bird, whom
/// neither the laundry, the coin nor she can feel.
void AddLaundryHints(Level& level, const Object& linda) {
    const PuzzleManager& manager = level.manager;
    // Manager is itself a reference, so [&] leads to the PuzzleManager and not to something on
    // this function's stack. A plain local used in the same way would be gone by the time the
    // hints ask.
    const auto isDelivered = [&] { return manager.IsPuzzleSolved(); };
    const auto isComplete = [&] { return manager.CollectedSinampay() == manager.requiredSinampay; };
    const auto isPast = [&dude = level.dude.object](float x) { return dude.Position().x > x; };
    const auto isRiding = [&hands = level.dude.hands] { return hands.IsRidingBird(); };
    // Takes null as "not near", so that the result of a search can be passed straight in when
    // nothing is left to find.
    const auto isNear = [&dude = level.dude.object](const Component* thing) {
        return thing && Distance(thing->Position(), dude.Position()) < 1.6f;
    };
    const auto isAtLaundry = [=] {
        const auto laundry = FindAll<SinampayCollectible>();
        return std::any_of(laundry.begin(), laundry.end(), isNear);
    };
    const auto isAtCoin = [=] { return isNear(FindFirst<CoinCollectible>()); };
    const auto isAtHome = [&linda] { return !HasGoneToTheRiver(linda); };

    // The counter must already exist here: AddAlingLinda makes it and gives it to the manager.
    ShowWhile(level, manager.sinampayCounterText->Owner(), std::not_fn(isDelivered));
    const Vec2 overHome{LindasHome, 2}, overTheRiverside{ByTheRiver, 2};
    AddRemark(level, overHome + Vec2{0, 1.1f}, "Naku! Tinangay ng hangin ang sinampay ko!",
              [&] { return manager.CollectedSinampay() == 0; });
    AddRemark(level, overHome, "Ang bait mong bata!\nIngat sa ilog, ha?", [=] { return isDelivered() && isAtHome(); });
    AddRemark(level, overTheRiverside, "Ang bait mong bata!\nIngat sa ilog, ha?",
              [=] { return isDelivered() && !isAtHome(); });
    AddRemark(level, overTheRiverside, "Dito na ako!\nAkin na ang sinampay.",
              [=] { return !isDelivered() && !isAtHome(); });
    // This hint and the next two share the time between the last piece and the delivery. Riding
    // picks the third, and otherwise her whereabouts pick one of the first two, so no two of them
    // hold at once. Keep the conditions apart when one is changed.
    AddHint(level, "Icons/left", "Kumpleto na ang limang sinampay. Bumalik kay Aling Linda.",
            [=] { return isComplete() && !isDelivered() && !isRiding() && isAtHome(); });
    AddHint(level, "Icons/right", "Kumpleto na ang limang sinampay! Hinihintay ka ni Aling Linda sa may ilog.",
            [=] { return isComplete() && !isDelivered() && !isRiding() && !isAtHome(); });
    AddHint(level, "Icons/drop", "Kumpleto na ang limang sinampay. Bumaba sa ibon sa tabi ni Aling Linda.",
            [=] { return isComplete() && !isDelivered() && isRiding(); });
    AddHint(level, "Icons/laundry", "Hindi makukuha ang sinampay habang nakasakay sa ibon. Subukan ang pakpak!",
            [=] { return !isComplete() && isRiding() && isAtLaundry(); });
    AddHint(level, "Icons/coin", "Hindi makukuha ang barya habang nakasakay sa ibon. Subukan ang pakpak!",
            [=] { return isRiding() && isAtCoin(); });
    AddHint(level, "Icons/laundry", "May naiwan ka pang sinampay. Bumalik at tumingin sa itaas!",
            [=] { return !isComplete() && isPast(RiverRight); });
    // Ends at 60, before the river, while the hint about getting off the bird starts beyond the
    // gate at 78.6, so the two never meet.
    AddHint(level, "Icons/right", "Bukas na ang tarangkahan sa kabila ng ilog. Tara!",
            [=] { return isDelivered() && !isPast(RiverLeft - 6); });
    AddHint(level, "Icons/drop", "Bumaba muna sa ibon para makapagpatuloy.",
            [=, &hands = level.dude.hands] { return isDelivered() && hands.IsRidingBird() && isPast(GateX); });
}

Collider& MakeLaundry(Level& level, Object& piece, int number, float reach) {
    AddPicture(piece, fmt::format("Items/laundry-{}", number));
    auto& collectible = piece.Add<SinampayCollectible>();
    collectible.puzzleManager = level.manager;
    // The hands show it at a tenth of this size.
    collectible.heldVisualPrefab = {"Carried laundry", [](Object& copy) {
                                        AddPicture(copy, "Items/laundry-1", {.depth = Depth::Things, .scale = 7});
                                    }};
    // The reach is half the side of the square: 0.5 gives 1 by 1. The collider is returned so that
    // a caller can narrow down what it answers to.
    return AddTrigger(piece, Rect::Around({}, {2 * reach, 2 * reach}));
}

void AddLaundry(Level& level, std::string name, int number, Vec2 at) {
    Object& piece = level.scene.Add(std::move(name), at);
    MakeLaundry(level, piece, number, 0.5f);
    AddBobbing(piece, 0.06f);
}

/// A pole knocks this one down, and it counts once Dude himself reaches it.
void AddPeggedLaundry(Level& level, std::string name, int number, Vec2 at) {
    // Two objects in one. The outer is a small solid block for the pole to hit, kinematic so that
    // gravity does not pull it off the line. The child carries the picture and the trigger that
    // collects, and goes wherever the block goes.
    Object& piece = level.scene.Add(std::move(name), at);
    piece.tag = SinampayTag;
    auto& body = piece.Add<Body>();
    body.type = BodyType::Kinematic;
    body.freezeRotation = true;
    AddSolid(piece, Rect::Around({}, {0.6f, 0.6f}), DefaultLayer);
    piece.Add<SinampayItem>();
    // Limited to the player, so that the pole's touch does not count as picking it up. At 1.6 wide
    // against the block's 0.6, the trigger reaches Dude before the block stops him.
    MakeLaundry(level, piece.AddChild("Cloth"), number, 0.8f).touches = Layer::Player;
}

/// Bare until the laundry is delivered.
void AddLindasLine(Level& level, Vec2 foot) {
    Object& washing = AddScenery(level, "clothesline", foot, {0.7f}).AddChild("Washing");
    for (int number = 1; number <= level.manager.requiredSinampay; ++number) {
        // Piece 3 hangs in the middle, so the row is centred for five. Piece 1 is at -1.16 and
        // about 0.12 higher than the middle one, which makes the line look slack. Each number also
        // needs a picture of its own.
        const float x = 0.58f * static_cast<float>(number - 3), sag = 0.09f * x * x;
        AddPicture(washing.AddChild("Piece", {x, 2.22f + sag}), fmt::format("Items/laundry-{}", number),
                   {.depth = Depth::Scenery, .scale = 0.66f});
    }
    ShowWhile(level, washing, [&manager = level.manager] { return manager.IsPuzzleSolved(); });
}

void AddNeighbourhood(Level& level) {
    // The coin in its crown stands high enough that the camera, which stops at the town's edge, never shows it under
    // the direction pad, not even to Dude flying over it.
    AddScenery(level, "coconut-palm", {1.4f, 0}, {1.5f});
    AddHiddenCoin(level, {1.5f, 8.2f}, 1003);
    AddScenery(level, "bahay-kubo", {6.2f, 0});
    AddPlatform(level, 5.5f, 6.9f, 4.02f);
    AddScenery(level, "banana-plant", {9.2f, 0});
    // She comes first: the walk and the hints hold on to her, and the hints use the counter that
    // is made along with her.
    const AlingLinda linda = AddAlingLinda(level, {LindasHome, 0});
    AddWalkToTheRiver(level, linda);
    AddLaundryHints(level, linda.her);
    AddLindasLine(level, {15.7f, 0});
    AddScenery(level, "chicken", {14.8f, 0}, {.flip = true});
    // The five pieces from here on use each number from 1 to 5 once. Their count has to match the
    // manager's requiredSinampay, or the laundry can never be complete.
    AddLaundry(level, "Laundry on the ground", 5, {16, 0.5f});

    AddSign(level, {19.7f, 0}, "Sungkitin!\nGumamit ng panungkit.", "Things/panungkit");
    AddScenery(level, "clothesline", {25, 0}, {1.35f});
    Scatter(level, "flowers", {23.8f, 26.4f});
    AddPeggedLaundry(level, "Laundry on the line", 1, {25, 4.33f});

    AddSign(level, {31.5f, 0}, "Paano aakyat sa bubong?\nH _ G D _ N", "Things/stairs");
    AddScenery(level, "sari-sari-store", {37, 0});
    AddPlatform(level, 34.7f, 39.3f, 3.61f);
    AddLaundry(level, "Laundry on the roof", 2, {37.8f, 4.15f});

    AddSign(level, {42.2f, 0}, "Tumalbog nang mataas!\nT R _ M P _ L I N", "Things/trampoline");
    AddScenery(level, "mango-tree", {47.2f, 0});
    AddPlatform(level, 47.3f, 49.4f, 2.02f);
    AddLaundry(level, "Laundry in the mango tree", 3, {46.8f, 5.9f});

    AddSign(level, {52.4f, 0}, "Sa tuktok! Ano ang gamit ng ibon sa paglipad?", "Things/wings");
    AddScenery(level, "tall-tree", {57.2f, 0}, {1.2f});
    AddPlatform(level, 57.6f, 59.4f, 3.94f);
    AddLaundry(level, "Laundry in the tall tree", 4, {57.2f, 10.4f});

    AddScenery(level, "carabao", {61.2f, 0}, {0.9f, true});
    Scatter(level, "bush", {3.4f, 29, 40, 49.8f, 73});
    Scatter(level, "grass-tuft", {0.5f, 8.2f, 13, 17.4f, 22, 28, 33.6f, 44.5f, 51, 55, 62, 64.6f, 72, 76.5f, 81});
}

void AddRiver(Level& level) {
    PuzzleManager& manager = level.manager;
    Object& sign = AddScenery(level, "warning-sign", {RiverLeft - 2.4f, 0});
    sign.name = "Warning sign";
    AddTrigger(sign, {{-0.7f, 0}, {0.7f, 3.2f}});
    AddMarker(sign, "tap-marker", {0, 2.2f});
    const Message warning =
        AddMessage(level.panels, "Warning", {"Scenery/warning-sign", "", "Sige", "Close warning", Mood::Grave});
    auto& interact = sign.Add<WarningSignInteract>();
    // The sign fills the panel's empty text with its own message, so the words are kept in one
    // place, below.
    interact.warningPanel = warning.root;
    interact.warningText = warning.text;
    interact.message = "Babala! Malalim ang ilog.\nMag-isip ng bagay na magagamit sa pagtawid.";
    warning.button.onClick.Add(interact, &WarningSignInteract::CloseWarning);

    Scatter(level, "reeds", {RiverLeft - 0.7f, RiverRight + 0.8f});
    AddWater(level, {{RiverLeft, -6}, {RiverRight, -0.55f}});
    AddBridgePoint(level, {(RiverLeft + RiverRight) / 2, 0});
    // Begins at -2, well under the surface at -0.55, so that Dude is seen to sink before he is put
    // back. The bank is 1.4 left of the edge, on firm ground.
    AddRespawnZone(level, {{RiverLeft, -6}, {RiverRight, -2}}, {RiverLeft - 1.4f, 0});

    // A strip 1 wide but as tall as the plan, so that a crossing high above the ground meets it as
    // well as one on foot.
    AddZone(level, "Far bank", {{RiverRight + 1.4f, 0}, {RiverRight + 2.4f, level.plan.height}})
        .Add<RiverGoalZone>()
        .puzzleManager = manager;
    const Message crossed =
        AddMessage(level.panels, "River crossed", {"Icons/star", "", "Magpatuloy", "Close river panel"});
    crossed.button.onClick.Add(manager, &PuzzleManager::CloseRiverSuccessPanel);
    manager.riverSuccessPanel = crossed.root;
    manager.riverSuccessText = crossed.text;
}

void AddWayOut(Level& level) {
    Object& reminder = AddSign(level, {75.4f, 0}, "Ibalik muna ang 5 sinampay kay Aling Linda.", "Portraits/linda");
    Object& farewell = AddSign(level, {75.4f, 0}, "Bukas na!\nTara sa dalampasigan!", "Portraits/sirena");
    const Gate gate = AddGate(level, {GateX, 0});
    AddScenery(level, "coconut-palm", {83, 0}, {.flip = true});
    AddGatedExit(level, gate, {81.4f, 0}, "Level1.2_SirenaCove");
    // Both signs stand on the same spot. Each belongs to one state of the gate, so the reminder
    // gives way to the farewell when it opens.
    reminder.SetParent(gate.shut);
    farewell.SetParent(gate.opened);
}

}  // namespace

void BuildStreet(Scene& scene) {
    Level level = AddLevel(scene, {.number = 1, .width = 84, .height = 13, .start = {7.5f, 0}, .startsTimer = true});
    AddGround(level, 0, RiverLeft);
    // The two grounds leave the river's gap between them. The outer ends must meet the level's
    // ends, 0 and 84, because only then does AddGround run them on out of sight; a new width has
    // to be changed in both places.
    AddGround(level, RiverRight, 84);
    AddNeighbourhood(level);
    AddRiver(level);
    AddWayOut(level);
    AddTutorial(level.panels);
}

}  // namespace salita
