/*
 * Builds the herb-gathering task: herbs to cut, a recipe to follow, Sirena who brews the potion,
 * and the deep water it is needed for. The herbs Dude cuts are counted in his inventory, which the
 * tally and the hints read while the level runs. A slip, such as a wrong brew or drowning, opens a
 * panel from AddSlipPanel. What that panel's button does depends on whether a HerbGarden is in the
 * scene when the panel is made, so the garden has to be added first.
 */
#include "Kits/Folklore/Potions.h"

#include <fmt/core.h>

#include <numeric>

#include "Gameplay/Level1/HerbGarden.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Level1/Potion.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Level1/Sirena.h"
#include "Gameplay/Player/WaterZone.h"
#include "Kits/Motion.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

// Both are measured from Sirena's x. The warning begins at 8 and her trigger at 2.5, which leaves
// 5.5 of path on which to turn back.
constexpr float SirenasReach = 2.5f, WarningDistance = 8;
// How far the tops of the steps lie under the water's surface.
constexpr float WadingDepth = 0.9f;

// Kinds count from 0 but the pictures from 1, so kind 0 is "Items/herb-1".
std::string HerbPicture(std::size_t kind) {
    return fmt::format("Items/herb-{}", kind + 1);
}

std::string HerbName(PlantType type) {
    return fmt::format("Herb {}", static_cast<int>(type) + 1);
}

// Used both for the herbs first placed and for the garden's prefabs, so that a herb grown again is
// just like the first. The trigger is a thin upright strip, 0.1 wide.
void Grow(Object& herb, PlantType type) {
    AddPicture(herb, HerbPicture(static_cast<std::size_t>(type)), {.pivot = Pivot::Foot, .scale = 1.15f});
    AddTrigger(herb, {{-0.05f, 0.1f}, {0.05f, 0.8f}});
    herb.Add<PlantIngredient>().myPlantType = type;
}

// Null when the level has no garden. The scene is searched at the moment of the call, so a garden
// added later changes nothing that is already built.
HerbGarden* FindGarden() {
    return FindFirst<HerbGarden>(Search::Everything);
}

/// Its button starts the garden again where there is a checkpoint for it, and the scene elsewhere.
Object& AddSlipPanel(Level& level, std::string name, std::string picture, std::string text) {
    HerbGarden* garden = FindGarden();
    if (!garden) return AddGameOverPanel(level, std::move(name), std::move(picture), std::move(text));
    const Message panel = AddMessage(level.panels, std::move(name),
                                     {std::move(picture), std::move(text), "Ulitin", "Try again", Mood::Grave});
    panel.button.onClick.Add(*garden, &HerbGarden::TryAgain);
    // The garden keeps a list of these panels, beside the button that calls it.
    garden->slipPanels.emplace_back(panel.root);
    return panel.root;
}

/// A card for each herb, side by side, with the number to bring.
void AddRecipeCards(Object& parent, const Recipe& recipe, Vec2 centre, Vec2 size, Font font) {
    for (std::size_t kind = 0; kind < recipe.size(); ++kind) {
        // The 1.5 centres a row of four. With cards 170 wide the step is 187, so they stand at
        // -280.5, -93.5, 93.5 and 280.5 from the centre.
        const Vec2 at = centre + Vec2{(static_cast<float>(kind) - 1.5f) * size.x * 1.1f, 0};
        Object& card = AddBox(parent, "Card", {.at = at, .size = size}, Theme::PictureCard);
        // The number takes the lowest 38% of the card and the picture the rest, so the two don't
        // overlap at either size of card.
        const float numberHeight = size.y * 0.38f;
        AddImage(card, HerbPicture(kind), Inset(6, 8, 6, numberHeight));
        AddLabel(card, "Number", std::to_string(recipe[kind]),
                 {Anchor::Bottom, {0, numberHeight / 2 + 2}, {size.x, numberHeight}}, {font});
    }
}

void AddRecipePanel(Level& level, Sirena& sirena, const Recipe& recipe) {
    const Modal modal = AddModal(level.panels, "Recipe panel", {900, 580});
    AddImage(modal.panel, "Portraits/sirena", {Anchor::TopLeft, {110, -100}, {150, 150}});
    AddLabel(modal.panel, "Text", "Gupitin ang mga halamang ito at dalhin sa akin. Walang labis, walang kulang!",
             {Anchor::Top, {80, -100}, {650, 140}}, {Theme::Caption});
    AddRecipeCards(modal.panel, recipe, {0, -20}, {170, 230}, Theme::Title);
    HideOnClick(AddButton(modal.panel, "Sige", {Anchor::Bottom, {0, 80}, {320, 92}}, {.name = "Close recipe"}),
                modal.root);
    sirena.recipePanel = modal.root;

    // Beside the coins, as high as the pause button: under it, it hid the herbs on a crag or a shelf.
    Button& open = AddRoundButton(level.hud.canvas, "Recipe", "recipe", {Anchor::TopLeft, {204, -70}}, Theme::Gold);
    OnClick(open, sirena, &Sirena::ShowRecipePanel);
    // The recipe button goes away once the level's continue button is pressed.
    level.continueButton.onClick.Add(open, [&open] { Hide(&open); });
}

void AddHerbTally(Level& level) {
    Object& panel = AddBox(level.hud.canvas, "Herbs carried", {Anchor::Top, {80, -62}, {560, 76}}, Theme::Pill);
    AddLabel(panel, "Title", "Dala:", {Anchor::Left, {68, 0}, {100, 50}});
    PlayerInventory& herbs = level.dude.inventory;
    // The lambdas here hold the inventory by reference, so it must live as long as the tally does.
    ShowWhile(level, panel, [&herbs] { return herbs.GetTotalPlants() > 0; });
    for (std::size_t kind = 0; kind < Recipe().size(); ++kind) {
        // Pictures stand at 150, 254, 358 and 462 from the panel's left end, each with its count
        // 44 further on; the last count, at 506, still fits in the width of 560.
        const float x = 150 + 104 * static_cast<float>(kind);
        AddImage(panel, HerbPicture(kind), {Anchor::Left, {x, 0}, {48, 60}});
        Label& count = AddLabel(panel, "Count", "", {Anchor::Left, {x + 44, 0}, {40, 56}}, {Theme::Heading});
        KeepUpToDate(level, [&count, &herbs, kind] {
            count.text = std::to_string(herbs.CountOf(static_cast<PlantType>(kind)));
        });
    }
}

/// A cut cannot be undone, so the child is told of one too many at once, and of too few before Sirena takes them.
void AddCountHints(Level& level, const Recipe& recipe, float sirenaX) {
    PlayerInventory& herbs = level.dude.inventory;
    // The recipe is copied, since the caller's may be gone by the time this is asked, while the
    // inventory is held by reference so that the count is current. One kind over its number is
    // enough: three of a herb when the recipe says two.
    const auto hasTooMany = [recipe, &herbs] {
        for (std::size_t kind = 0; kind < recipe.size(); ++kind) {
            if (herbs.CountOf(static_cast<PlantType>(kind)) > recipe[kind]) return true;
        }
        return false;
    };
    // With a garden the child gets a button that starts only the garden again; without one, the
    // hint points to the pause menu instead.
    if (HerbGarden* garden = FindGarden()) {
        AddHint(level, "Icons/restart", "Naku, sobra sa resipe ang nagupit mo! Magsimula muli sa hardin.", hasTooMany,
                HintRow::Second);
        Button& again = AddTaskButton(level.hud.canvas, "Magsimula muli", "restart");
        again.onClick.Add(*garden, &HerbGarden::TryAgain);
        ShowWhile(level, again.Owner(), hasTooMany);
    } else {
        AddHint(level, "Icons/pause", "Naku, sobra sa resipe ang nagupit mo! Mag-pause at piliin ang Ulitin.",
                hasTooMany, HintRow::Second);
    }

    // Compares totals, which is enough because hasTooMany is ruled out: if no kind is over its
    // number and the total is short, some kind is missing. For a recipe of 2, 1, 0 and 1, which
    // needs 4, carrying 1, 1, 0 and 1 brings this hint, but 3, 0, 0 and 0 brings the other one.
    // Empty hands bring neither.
    const auto bringsTooFew = [=, &herbs, needed = std::accumulate(recipe.begin(), recipe.end(), 0)] {
        const int carried = herbs.GetTotalPlants();
        return herbs.Position().x > sirenaX - WarningDistance && carried > 0 && carried < needed && !hasTooMany();
    };
    AddHint(level, "Icons/recipe", "Kulang pa ang dala mo! Bumalik at gumupit pa ng halaman.", bringsTooFew,
            HintRow::Second);
}

// The function runs for each potion that is spawned, and the puff of smoke appears where that
// potion is.
Template PotionTemplate() {
    return {"Potion", [](Object& potion) {
                AddPicture(potion, "Items/potion", {Depth::Things});
                AddTrigger(potion, Rect::Around({}, {1, 1}));
                AddBobbing(potion, 0.08f);
                potion.Add<Potion>();
                Poof().Spawn(potion.Position());
            }};
}

}  // namespace

Object& AddHerb(Level& level, PlantType type, Vec2 foot) {
    Object& herb = level.scene.Add(HerbName(type), foot);
    Grow(herb, type);
    return herb;
}

void AddGardenCheckpoint(Level& level, Vec2 feet) {
    // Raised by half of Dude's height, because the start point marks his middle and `feet` the
    // ground under him.
    auto& garden = level.scene.Add("Garden checkpoint", feet + Vec2{0, Dude::HalfHeight}).Add<HerbGarden>();
    garden.dude = level.dude.object;
    garden.startPoint = garden.Owner();
    for (std::size_t kind = 0; kind < garden.herbPrefabs.size(); ++kind) {
        const auto type = static_cast<PlantType>(kind);
        // The place in the array is the plant's type. The type is captured by value, since the
        // builder runs long after this loop has ended.
        garden.herbPrefabs.at(kind) = {HerbName(type), [type](Object& herb) { Grow(herb, type); }};
    }
}

Object& AddRecipeBoard(Level& level, Vec2 foot, const Recipe& recipe) {
    constexpr float Scale = 1.55f;
    Object& sign = AddScenery(level, "signboard", foot - Vec2{0, 0.8f}, {Scale});  // sunk, to stay clear of the HUD
    sign.name = "Recipe board";
    // The height is multiplied by the same scale as the sign, to keep the words on its board. The
    // four cards, 76 wide and 83.6 apart, take up 326.8, just under the title's 330.
    Object& board = AddWorldCanvas(sign, "Board", {0, SignBoardHeight * Scale}, Depth::Words);
    AddLabel(board, "Title", "Resipe ni Sirena", {.at = {0, 68}, .size = {330, 42}}, {Theme::Banner});
    AddRecipeCards(board, recipe, {0, -20}, {76, 130}, Theme::Caption);
    return sign;
}

Object& AddSirena(Level& level, Vec2 foot, const Recipe& recipe) {
    Object& her = AddPerson(level, "Sirena", "sirena", foot);
    // Reaches from her feet to the top of the level, so that Dude can't jump or fly past her
    // without meeting it.
    AddTrigger(her, {{-SirenasReach, 0}, {SirenasReach, level.plan.height - foot.y}});
    Object& cauldron = her.AddChild("Cauldron", {2.6f, 0});
    AddPicture(cauldron, "Items/cauldron", {.pivot = Pivot::Foot});

    auto& sirena = her.Add<Sirena>();
    // The order of the recipe is the order of PlantType, and the tally and the hints count by it
    // too.
    sirena.reqPlant1 = recipe[0];
    sirena.reqPlant2 = recipe[1];
    sirena.reqPlant3 = recipe[2];
    sirena.reqPlant4 = recipe[3];
    sirena.potionPrefab = PotionTemplate();
    sirena.potionSpawnPoint = cauldron.AddChild("Potion place", {0, 2.4f});
    if (HerbGarden* garden = FindGarden()) garden->sirena = sirena;
    sirena.gameOverUI = AddSlipPanel(level, "Toxic potion", "Items/potion-spoiled",
                                     "Naku, mali ang timpla!\nSundin ang resipe: walang labis, walang kulang.");
    AddRecipePanel(level, sirena, recipe);
    AddHerbTally(level);
    AddCountHints(level, recipe, foot.x);
    return her;
}

void AddDeepWater(Level& level, const Rect& rect) {
    const float stepTop = rect.max.y - WadingDepth;
    // Each step runs 1 under the bank and 1.4 out into the water, so no gap opens between the two.
    AddReef(level, rect.min.x - 1, rect.min.x + 1.4f, stepTop);
    AddReef(level, rect.max.x - 1.4f, rect.max.x + 1, stepTop);
    AddWater(level, rect);

    // Both end just under the steps, so that he can stand on one and jump.
    AddZone(level, "Swimming zone", {rect.min, {rect.max.x, stepTop - 0.08f}}).Add<WaterZone>();
    AddZone(level, "Deep water", {rect.min, {rect.max.x, stepTop - 0.05f}}).Add<WaterHazard>().gameOverPanel =
        AddSlipPanel(level, "Drowned", "Portraits/dude-dazed",
                     "Naku, nalunod si Dude!\nUminom muna ng tamang potion bago sumisid.");
}

}  // namespace salita
