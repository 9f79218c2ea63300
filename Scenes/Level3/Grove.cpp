/*
 * Builds the grove from left to right: a welcome, four places with a padlock each, and the old
 * gate near the right end. The sections share one list of padlocks, which starts empty and grows
 * by one in each of the four. The order of those calls therefore sets each padlock's number and
 * its place on the gate. Progress is read from the same list, as an entry turns empty when its
 * padlock is opened. The tally and the hints take copies of the list, so they have to come after
 * the last padlock.
 */
#include "Level3/Level3.h"

#include <algorithm>

#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Level3/Level2Lock.h"
#include "Kits/Motion.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

constexpr float Width = 100;
constexpr Rect Ruin{{18, -3.6f}, {28, 0}};
constexpr float NookLeft = 13.5f;  // the ruin's floor runs on under its left wall
constexpr float Gap = 4.6f;        // on either side of the islet
// With Gap these give the two chasms, 51.6 to 56.2 and 63.2 to 67.8. Ground, mist, bridge points
// and respawn zones follow a change here, but the sign, tree, torches and padlock of the islet
// have typed places and do not.
constexpr float IsletLeft = 56.2f, IsletRight = 63.2f;
constexpr Vec2 GateFoot{92, 0};

using Padlocks = std::vector<Ref<Object>>;  // each is gone once it is opened

Object& AddNumberedPadlock(Object& parent, Vec2 at, std::size_t number, float scale) {
    Object& padlock = parent.AddChild("Numbered padlock", at);
    AddPicture(padlock, "Items/padlock", {.scale = scale});
    // The tag's offset shrinks with the picture so that it keeps its place on it: at scale 0.85 it
    // sits at (0.34, -0.357).
    AddNumberTag(padlock, Vec2{0.4f, -0.42f} * scale, number);
    return padlock;
}

/// A padlock chained to a stone, and its twin of the same number on the gate.
void AddPadlock(Level& level, Padlocks& padlocks, Vec2 foot) {
    // One place for each padlock, indexed by its number less one. Four is the limit: a fifth
    // padlock needs a fifth place here, or the index runs past the end.
    constexpr Vec2 PlacesOnGate[] = {{-0.55f, 3.05f}, {0.45f, 3.05f}, {-0.55f, 1.5f}, {0.45f, 1.5f}};
    // Taken before this padlock joins the list further down, so the first one gets 1.
    const std::size_t number = padlocks.size() + 1;
    const Vec2 centre = foot + Vec2{0, 0.85f};
    AddScenery(level, "lock-stone", foot);

    Object& lock = AddZone(level, "Padlock " + std::to_string(number), Rect::Around(centre, {2.6f, 2.4f}));
    lock.Add<Level2Lock>();
    AddBobbing(AddNumberedPadlock(lock, {}, number, 1), 0.03f);
    AddMarker(lock, "key-marker", {0, 1.3f});

    // An object of its own and not a child of the lock, because it has to appear when the lock is
    // gone.
    Object& opened = level.scene.Add("Open padlock", centre);
    AddPicture(opened, "Items/padlock-open");
    Hide(&opened);

    Object& gate = level.scene.Add("Gate padlock", GateFoot);
    Object& twin = AddNumberedPadlock(gate, PlacesOnGate[number - 1], number, 0.85f);
    // Keeps its own copy of the list's new entry, so later growth of the list cannot disturb it.
    // Nothing happens while the lock exists. Once it is gone the swap runs a single time, because
    // the open padlock, now shown, also serves as the mark that the work is done.
    KeepUpToDate(level, [locked = padlocks.emplace_back(lock), &opened, &twin] {
        if (locked || IsShown(&opened)) return;
        Show(&opened);
        Hide(&twin);
        Poof().Spawn(opened.Position());
    });
}

/// A level limb that grows from `root`, long enough that a key typed on it lands on it.
void AddBough(Level& level, Vec2 root, bool growsLeft = false) {
    // The limb is 3.7 long at scale 1, so about 5 here. The platform uses the same length and must
    // keep to it, or Dude would stand on air or fall through the tip.
    constexpr float Scale = 1.35f, Length = 3.7f * Scale;
    AddScenery(level, "branch", root,
               {.scale = Scale, .flip = growsLeft, .pivot = {growsLeft ? 1.0f : 0.0f, 50.0f / 64}});
    const float left = growsLeft ? root.x - Length : root.x;
    AddPlatform(level, left, left + Length, root.y);
}

void AddVines(Level& level, Vec2 top, float scale = 1, int depth = Depth::Scenery) {
    AddScenery(level, "vines", top, {.scale = scale, .depth = depth, .pivot = Pivot::Top});
}

void AddFireflies(Level& level, std::initializer_list<Vec2> places) {
    for (const Vec2 at : places) {
        Object& firefly = level.scene.Add("Firefly", at);
        AddPicture(firefly, "Items/firefly", {.depth = Depth::Scenery, .scale = 0.6f});
        // The bob depends on the place, so neighbours differ without any random numbers: x = 72.6
        // leaves 0.6 after division by 4 and gives 0.104. The value stays from 0.08 to just under
        // 0.24.
        AddBobbing(firefly, 0.08f + 0.04f * std::fmod(at.x, 4.0f));
    }
}

void AddNunosWelcome(Level& level) {
    AddScenery(level, "balete-small", {1.8f, 0});
    AddScenery(level, "nuno-mound", {8.4f, 0}, {0.8f});
    AddPerson(level, "Nuno", "nuno", {6.6f, 0});
    AddSign(level, {12.6f, -2}, "Pambukas ng kandado:\nS _ S I", "Things/susi");
    AddScenery(level, "bamboo-clump", {15.7f, 0});

    // The 4 in the speech is typed by hand and has to match the number of AddPadlock calls, while
    // the tally counts for itself.
    AddGreeting(level, "Welcome",
                {"Portraits/nuno",
                 "Dude, isinara ng Kapre ang lumang tarangkahan! Hanapin ang 4 na kandado. "
                 "Bagong susi ang kailangan sa bawat isa.",
                 "Opo!", "Close welcome"});
}

/// The first padlock lies at the bottom: the puzzle is the way back up.
void AddSunkenRuin(Level& level, Padlocks& padlocks) {
    const float floor = Ruin.min.y;
    // The wall picture runs from x 12.5 to 29, one unit into the rock on either side and below the
    // floor, and stops 0.1 short of the ground's surface.
    AddTiled(level.scene.Add("Ruin wall"), "Scenery/ruin-wall", {{NookLeft - 1, floor - 1}, Ruin.max + Vec2{1, -0.1f}},
             Depth::Backdrop);
    AddHiddenCoin(level, {NookLeft + 0.8f, floor + 0.75f}, 3003);
    AddScenery(level, "fern", {NookLeft + 1, floor});
    Scatter(level, "mushrooms", {16.6f, 23.2f}, floor);
    AddVines(level, {17.6f, 0}, 0.9f, Depth::Water);
    AddScenery(level, "torch", {19.4f, floor});
    AddPadlock(level, padlocks, {22.8f, floor});
    AddSign(level, {25.4f, floor}, "Ang lalim! Paano ka aakyat palabas?", "Things/stairs");
    Scatter(level, "ruin-pillar", {17.2f, 29, 30.4f});
}

void AddHighBoughs(Level& level, Padlocks& padlocks) {
    AddSign(level, {33.6f, -1.2f}, "May kandado sa sanga! Saan ka tatalbog?", "Things/trampoline");
    AddScenery(level, "balete", {41.5f, 0}, {1.15f});
    // The two limbs overlap around the trunk, 36.7 to 41.7 and 41.3 to 46.3, which leaves no hole
    // between them to drop through.
    AddBough(level, {41.7f, 5.2f}, true);
    AddBough(level, {41.3f, 5.2f});
    AddPadlock(level, padlocks, {43.4f, 4.7f});
    AddVines(level, {37.9f, 5}, 0.7f);
}

void AddIslet(Level& level, Padlocks& padlocks) {
    AddSign(level, {47.6f, 0}, "May bangin!\nAno ang pantawid?", "Things/bridge");
    for (int number = 1; const float left : {IsletLeft - Gap, IsletRight}) {
        AddMist(level, {{left, -12}, {left + Gap, -1}}, Theme::ForestMist);
        AddBridgePoint(level, {left + Gap / 2, 0}, "Bridge point " + std::to_string(number++));
        // Each chasm returns Dude to its own left bank, 1.4 from the edge: x 50.2 for the first
        // and 61.8, on the islet, for the second. A fall at the second does not cost him the
        // first.
        AddRespawnZone(level, {{left, Bedrock}, {left + Gap, -3}}, {left - 1.4f, 0});
    }
    AddScenery(level, "night-tree", {59.7f, 0});
    Scatter(level, "torch", {57.2f, 62.2f});
    AddPadlock(level, padlocks, {59.7f, 0});
}

void AddGiantBalete(Level& level, Padlocks& padlocks) {
    // Platform and padlock share this height, so they move together.
    constexpr float Crown = 13.2f;
    AddSign(level, {69.4f, -1.2f}, "Nasa tuktok! Magdala ng susi at lumipad.", "Things/wings");
    AddScenery(level, "balete", {77, 0}, {1.4f});
    AddPlatform(level, 74.6f, 79.4f, Crown);
    AddPadlock(level, padlocks, {77, Crown});
    AddFireflies(level, {{72.6f, 2.6f}, {73.4f, 4.4f}, {72.8f, 6.2f}, {73.7f, 8}, {74, 14.2f}, {79.6f, 14.6f}});
}

void AddOldGate(Level& level) {
    Object& reminder =
        AddSign(level, GateFoot - Vec2{4.2f, 0}, "May kandado pa! Anong numero ang natitira?", "Items/padlock");
    Scatter(level, "ruin-pillar", {84.8f, 97.6f});
    AddScenery(level, "bamboo-clump", {99.4f, 0});
    // The numbered twins are not children of this gate. They line up with it only because both are
    // placed from GateFoot.
    const Gate gate = AddGate(level, GateFoot, "old-gate");
    AddGatedExit(level, gate, GateFoot + Vec2{3.4f, 0}, "Level3.2_KapreBridge");
    reminder.SetParent(gate.shut);
}

/// For the child who stands at a padlock and cannot open it, and the one who has run past it.
void AddPadlockHints(Level& level, const Padlocks& padlocks) {
    const PlayerPickup& hands = level.dude.hands;
    const auto isSolved = [&manager = level.manager] { return manager.IsPuzzleSolved(); };
    const auto isAtGate = [&] { return hands.Position().x > GateFoot.x - 7; };
    // The conditions run after the builder has returned and its list is gone, hence the copy of
    // the list. An opened padlock leaves an empty entry, which has to be tested before its
    // position is read.
    const auto isAtPadlock = [padlocks, &hands] {
        return std::any_of(padlocks.begin(), padlocks.end(), [&](const Ref<Object>& padlock) {
            return padlock && Distance(padlock->Position(), hands.Position()) < 2.2f;
        });
    };
    const auto needsKey = [=, &hands] { return isAtPadlock() && !hands.IsRidingBird() && !hands.HasHeldTool(); };
    // Looks up the keys anew at each call, since they come and go during play. The reach of 4 is
    // wider than the 2.2 of a padlock, so a key that fell a little to the side still counts.
    const auto isKeyNear = [&hands] {
        const auto tools = FindAll<PanungkitTool>();
        return std::any_of(tools.begin(), tools.end(), [&](const PanungkitTool* tool) {
            return tool->toolType == HeldToolType::Susi && Distance(tool->Position(), hands.Position()) < 4;
        });
    };

    // The first four hints exclude one another: two need an empty hand and differ by isKeyNear,
    // the third needs a wrong tool in hand, the fourth needs the bird. On foot at a padlock with a
    // key in hand, none of them holds.
    AddHint(level, "Icons/key", "Kailangan ng bagong susi. Isulat ito!", [=] { return needsKey() && !isKeyNear(); });
    AddHint(level, "Icons/key", "Pulutin ang susi at dalhin sa kandado.", [=] { return needsKey() && isKeyNear(); });
    AddHint(level, "Icons/drop", "Hindi iyan susi. Bitiwan mo muna.", [=, &hands] {
        return isAtPadlock() && !hands.IsRidingBird() && hands.HasHeldTool() &&
               !hands.IsHoldingToolType(HeldToolType::Susi);
    });
    AddHint(level, "Icons/drop", "Bumaba muna sa ibon.",
            [=, &hands] { return hands.IsRidingBird() && (isAtPadlock() || (isSolved() && isAtGate())); });
    // "At the gate" begins at x 85, and the last padlock is at 77, so this cannot meet the hints
    // that belong to a padlock.
    AddHint(level, "Icons/left", "May naiwan kang kandado.\nBumalik at hanapin ito!",
            [=] { return !isSolved() && isAtGate(); });
    AddHint(level, "Icons/right", "Bukas na ang lumang tarangkahan sa dulo ng gubat!",
            [=] { return isSolved() && !isAtGate(); });
}

void AddUndergrowth(Level& level) {
    Scatter(level, "fern", {4.6f, 10.4f, 31.4f, 36.4f, 45.2f, 67.2f, 72, 82.2f, 90, 94.2f});
    Scatter(level, "mushrooms", {14.8f, 38.8f, 56.6f, 74.2f, 80, 85.8f});
    Scatter(level, "grass-tuft", {5.6f, 16.4f, 28.5f, 35.4f, 43.6f, 49.5f, 59.6f, 66.7f, 71, 83.4f, 96.6f});
    AddFireflies(level, {{5.4f, 3.4f}, {10, 4.6f}, {22.6f, 1.8f}, {26, 3.2f}, {52, 2.6f}, {63.6f, 3.4f}, {86, 4.8f}});
}

}  // namespace

void BuildGrove(Scene& scene) {
    Level level = AddLevel(scene, {.number = 3,
                                   .width = Width,
                                   .height = 18,
                                   .lowest = Ruin.min.y,
                                   .backdrop = Backdrop::Grove,
                                   .start = {4.4f, 0},
                                   .startsTimer = true});
    // The strips leave three openings in the ground: the ruin from 18 to 28 and the two chasms
    // beside the islet.
    AddGround(level, {{NookLeft - 1, Bedrock}, {Ruin.max.x + 1, Ruin.min.y}}, "rock");
    AddGround(level, 0, NookLeft);
    // A ledge 1.3 thick that roofs the nook. Between it and the floor at -3.6 remains a space 2.3
    // high, where the hidden coin lies.
    AddGround(level, {{NookLeft, -1.3f}, {Ruin.min.x, 0}}, "rock");
    AddGround(level, Ruin.max.x, IsletLeft - Gap);
    AddGround(level, IsletLeft, IsletRight);
    AddGround(level, IsletRight + Gap, Width);

    Padlocks padlocks;

    AddNunosWelcome(level);
    AddSunkenRuin(level, padlocks);
    AddHighBoughs(level, padlocks);
    AddIslet(level, padlocks);
    AddGiantBalete(level, padlocks);
    AddOldGate(level);
    AddUndergrowth(level);
    // An empty entry is an opened padlock, so the count is of empty entries. The goal is fixed
    // here, from the list's length at this moment.
    AddTally(level, "Kandado", "lock", std::ssize(padlocks),
             [padlocks] { return std::count_if(padlocks.begin(), padlocks.end(), std::logical_not()); });
    AddPadlockHints(level, padlocks);
}

}  // namespace salita
