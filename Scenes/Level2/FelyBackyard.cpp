/*
 * Builds a yard where nine pieces of trash are swept up and carried to three bins, one for each
 * category. The rows of Litter become TrashItem objects that the chore lists, and AddBin makes the
 * bins that accept them. Advise reads the chore, his hands and the pieces still in the scene to
 * choose the next hint. BuildFelyBackyard makes the chore before the tally, the guide and the
 * ending, which refer to it, and opens with a request panel.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Gameplay/Level2/CleaningTool.h"
#include "Gameplay/Level2/Level2Chores.h"
#include "Gameplay/Level2/Level2MistakeFeedback.h"
#include "Gameplay/Level2/Level2TrashResetManager.h"
#include "Gameplay/Level2/TrashBin.h"
#include "Kits/Motion.h"
#include "Kits/Play/ChoreTools.h"
#include "Kits/World/Terrain.h"
#include "Level2/Chores.h"
#include "Level2/Level2.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

using enum TrashCategory;

// Roof is the height of the platform on the house, the foot of the piece lying there and the limit
// that Advise compares with.
constexpr float Width = 60, Roof = 3.92f;
constexpr WantedTool Broom{"Broom(Clone)", "walis", "Things/walis",
                           "Ano ang panlinis ng kalat?\nIsulat ito sa kuwaderno."};

struct Trash {
    const char* name;
    const char* picture;
    TrashCategory category;
    Vec2 foot;
};

// Raised pieces take their height from a platform in AddYard: 1.66 on the trellis, 2 on the
// stacked crates, 2.02 at the mango tree. Move the two together. The tally counts the rows, but
// the request and the gate's sign have nine written into their text.
constexpr Trash Litter[] = {
    {"Plastik na supot", "plastic-bag", NonBiodegradable, {4.6f, Roof}},
    {"Tinik ng isda", "fishbone", Biodegradable, {14.4f, 0}},
    {"Diyaryo", "newspaper", Recyclable, {17, 1.66f}},
    {"Balat ng saging", "banana-peel", Biodegradable, {20.6f, 0}},
    {"Bote", "bottle", Recyclable, {35, 0}},
    {"Balat ng kendi", "candy-wrapper", NonBiodegradable, {38.6f, 2}},
    {"Tuyong dahon", "leaves", Biodegradable, {41.6f, 0}},
    {"Lata", "can", Recyclable, {45.4f, 2.02f}},
    {"Styrofoam", "styrofoam", NonBiodegradable, {48.4f, 0}},
};

TrashItem& AddTrash(Level& level, const Trash& trash) {
    Object& piece = level.scene.Add(trash.name, trash.foot + Vec2{0, 0.42f});
    // The picture is a child so that the bobbing moves it alone and leaves the piece and its
    // trigger still. Advise also looks for the sprite among the children.
    Object& picture = piece.AddChild("Picture");
    AddPicture(picture, fmt::format("Items/trash-{}", trash.picture), {.scale = 1.15f});
    AddBobbing(picture, 0.03f);
    AddTrigger(piece, Rect::Around({}, {0.7f, 0.7f}));

    auto& item = piece.Add<TrashItem>();
    item.trashName = trash.name;
    item.category = trash.category;
    return item;
}

struct BinLook {
    const char* picture;
    const char* word;
    const char* examples;
    Color color;
};

/// Bins stand far enough apart that the dustpan is never at two of them.
void AddBin(Level& level, TrashCategory category, float x, const BinLook& look) {
    Object& bin = level.scene.Add(fmt::format("{} bin", CategoryName(category)), {x, 0});
    AddPicture(bin, fmt::format("Items/bin-{}", look.picture), {Depth::Props, Pivot::Foot, 1.15f});
    // The trigger is 1.9 wide and the bins stand 3.6 apart, which leaves 1.7 between them: the
    // first ends at 25.35 and the next begins at 27.05.
    AddTrigger(bin, {{-0.95f, 0}, {0.95f, 2.6f}});

    AddPlacard(bin, look.word, look.examples, look.color);

    auto& script = bin.Add<TrashBin>();
    script.acceptedCategory = category;
    // Each bin has a button of its own, tied to its own script, so a press needs no search for the
    // bin that is meant.
    Button& put = AddTaskButton(level.hud.canvas, "Itapon", "put");
    put.onClick.Add(script, &TrashBin::OnPutButtonPressed);
    script.putButton = put.Owner();
}

void AddCrate(Level& level, Vec2 foot) {
    AddScenery(level, "crate", foot + Vec2{0, 0.04f});
    // The platform lies one unit above the crate's foot, so a crate placed at height 1 can be
    // stood on at 2.
    AddPlatform(level, foot.x - 0.5f, foot.x + 0.5f, foot.y + 1);
}

void AddYard(Level& level) {
    AddScenery(level, "coconut-palm", {0.6f, 0});
    AddScenery(level, "fely-house", {4.4f, 0});
    // Platforms are separate from the scenery they belong to, so a house or tree that moves must
    // take its platform along.
    AddPlatform(level, 2.6f, 6.2f, Roof);
    AddOnlooker(level, "Aling Fely", "fely", {7.7f, 0});
    AddSign(level, {11.8f, 0}, "Panlinis:\nW _ L _ S", "Things/walis");
    AddScenery(level, "vegetable-trellis", {17, 0});
    AddPlatform(level, 15.6f, 18.4f, 1.66f);
    AddScenery(level, "banana-plant", {21.6f, 0}, {.flip = true});

    for (const float x : {24.0f, 26.0f, 28.0f, 30.0f, 32.0f}) AddScenery(level, "fence", {x, 0});
    AddScenery(level, "chicken", {33.6f, 0}, {.flip = true});
    // The crates form a stair: one alone at 37.6 gives a step at 1, and two stacked at 38.6 give
    // the next at 2, where the candy wrapper lies.
    for (const Vec2 foot : {Vec2{37.6f, 0}, Vec2{38.6f, 0}, Vec2{38.6f, 1}}) AddCrate(level, foot);
    AddScenery(level, "mango-tree", {43.8f, 0});
    AddPlatform(level, 43.9f, 46, 2.02f);
    AddScenery(level, "well", {46.6f, 0}, {0.9f});
    AddScenery(level, "banana-plant", {59, 0});

    Scatter(level, "flowers", {1.2f, 56.2f});
    Scatter(level, "grass-tuft", {9, 13.2f, 19.2f, 22.6f, 36.2f, 40.2f, 45, 52.6f, 58});
}

void AddMistakes(Level& level) {
    Image& flash = AddImage(level.hud.canvas, "", Whole);
    flash.color = Theme::Red;
    level.scene.Add("Mistakes").Add<Level2MistakeFeedback>().redScreenOverlay = flash;

    auto& reset = level.scene.Add("Trash reset").Add<Level2TrashResetManager>();
    AddDefeat(level, level.plan.start, 1).onClick.Add(reset, &Level2TrashResetManager::RespawnLevel2Challenge);
    PlayerHealth& health = level.dude.health;
    health.hideHealthBarAfterRespawn = false;  // only the very first mistake shows it
}

void AddFelysRequest(Level& level) {
    const Message request =
        AddMessage(level.panels, "Request",
                   {"Portraits/fely",
                    "Naku, Dude, ang daming kalat!\nPakiwalis ang siyam na basura\nat itapon sa tamang basurahan.",
                    "Opo!", "Close request"});
    request.button.onClick.Add(request.button, [&root = request.root] {
        AudioManager::PlayClick();
        Hide(&root);
    });
    // Shown while the scene is being built, so the request is already open when play starts, and
    // it stays until its button hides it.
    Show(&request.root);
}

// The first case that fits wins: nothing left, no broom in hand, a piece being carried, only the
// roof left, and otherwise the general hint.
Advice Advise(const Dude& dude, const Level2TrashCompletionManager& chore) {
    if (chore.AreAllTrashItemsSorted()) return {};
    if (Advice advice = AdviceToGet(dude, Broom)) return advice;
    const auto pictureOf = [](const TrashItem* item) { return item->GetInChildren<SpriteRenderer>()->sprite.Name(); };
    // The cleaning tool is used without a null check, so this has to stay below the test that he
    // holds the broom.
    if (const TrashItem* carried = dude.object.GetInChildren<CleaningTool>()->GetCarriedTrash())
        return {pictureOf(carried),
                fmt::format("{} ang nadakot mo.\nSaang basurahan ito dapat itapon?", carried->trashName)};

    // std::all_of is true of an empty list, and front() needs an element, so this part counts on
    // at least one piece being found. The first test returns early once the sorting is done.
    const auto left = FindAll<TrashItem>();
    // Position is 0.42 above the foot, as AddTrash sets it. The piece on the roof is at 4.34,
    // above 3.92, while the next highest is at 2.44.
    const auto isOnRoof = [](const TrashItem* item) { return item->Position().y > Roof; };
    if (std::all_of(left.begin(), left.end(), isOnRoof))
        return {pictureOf(left.front()), "May kalat pa sa bubong ni Aling Fely!\nPaano ka aakyat?"};
    return {Broom.picture, "Lapitan ang kalat para madakot ito.\nTumalon kung mataas."};
}

}  // namespace

void BuildFelyBackyard(Scene& scene) {
    Level level = AddLevel(scene, {.number = 2, .width = Width, .backdrop = Backdrop::Backyard, .start = {9.4f, 0}});
    AddGround(level, 0, Width);
    AddToolWords(level);
    AddYard(level);
    AddBin(level, Biodegradable, 24.4f, {"biodegradable", "Nabubulok", "pagkain, halaman", Theme::Green});
    AddBin(level, NonBiodegradable, 28, {"non-biodegradable", "Di-nabubulok", "pambalot, supot", Theme::Red});
    AddBin(level, Recyclable, 31.6f, {"recyclable", "Nareresiklo", "papel, bote, metal", Theme::Blue});

    auto& chore = scene.Add("Trash sorting").Add<Level2TrashCompletionManager>();
    for (const Trash& trash : Litter) chore.trashItems.emplace_back(AddTrash(level, trash));
    AddTally(level, "Basura", "trash", std::ssize(Litter), [&chore] { return chore.CountSorted(); });
    // The dude is copied out of level, which is local to this function, while the chore belongs to
    // the scene and is captured by reference.
    AddGuide(level, [dude = level.dude, &chore] { return Advise(dude, chore); });
    AddMistakes(level);

    const Gate gate = AddGateWithSign(level, 54.4f, "Itapon muna ang 9 na basura.", "Icons/trash");
    AddChoreEnding(level, chore, "Portraits/fely", gate, "Level2.2_BaldForest");
    AddFelysRequest(level);
}

}  // namespace salita
