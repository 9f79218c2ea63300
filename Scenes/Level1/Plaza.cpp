#include "Level1/Level1.h"

#include "Gameplay/Exits/LevelEnds.h"
#include "Gameplay/Layers.h"
#include "Kits/Folklore/Bosses.h"
#include "Kits/Folklore/LoreCards.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"

namespace salita {
namespace {

constexpr float Width = 71, Height = 10;
constexpr Vec2 DriversSeat{63.7f, 1};  // astride his tricycle, above the buttons that Dude's hands bring
constexpr float SlingshotLine = 0.3f;  // a little under where a stone from Dude's hand flies

void AddScaffold(Level& level, float x) {
    AddScenery(level, "scaffold", {x, 0});
    AddPlatform(level, x - 1.5f, x + 1.5f, 1.38f);
}

void AddRoadToThePlaza(Level& level) {
    AddScenery(level, "stone-house", {2.6f, 0});
    AddScenery(level, "street-lamp", {6.4f, 0});
    AddPerson(level, "Lolo", "lolo", {9, 0});
    AddScenery(level, "bench", {11, 0});

    // She leaves half of herself in a banana grove while she hunts.
    Scatter(level, "banana-plant", {13.8f, 16.2f});
    AddSign(level, {19.4f, 0}, "Takot siya rito:\nB _ W _ N G", "Things/garlic");
    AddScenery(level, "street-lamp", {22.2f, 0});
    AddSign(level, {25, 0}, "Puwede rin: sibat, tirador, banal na tubig", "Things/spear");
    Scatter(level, "grass-tuft", {7.6f, 12.6f, 17.2f, 27.2f, 50.4f, 57.2f, 64.4f});
}

void AddPlaza(Level& level) {
    AddTiled(level.scene.Add("Banderitas"), "Scenery/banderitas", {{29, 3.85f}, {47, 4.82f}}, Depth::Scenery);
    AddScenery(level, "street-lamp", {29, 0}, {1.35f});
    AddScenery(level, "street-lamp", {47, 0}, {1.35f});
    Scatter(level, "flowers", {36, 40.4f});
    AddScenery(level, "well", {38.2f, 0}, {0.85f});
    AddScenery(level, "bush", {49, 0});
    AddScaffold(level, 32.6f);
    AddScaffold(level, 44.2f);
}

ManananggalBoss& AddFight(Level& level) {
    Encounter encounter = AddEncounter(level, {.checkpoint = {22.2f, 0}, .startsAt = 30, .card = &ManananggalCard()});
    // Down to the slingshot's stones, which fly at the height of Dude's hand.
    ManananggalBoss& boss = AddManananggal(level, encounter, {37.4f, 2.9f}, {1.4f, 1.2f}, SlingshotLine);
    // Her stones come quicker than anything thrown comes back, so that a flash this long keeps a child who taps as fast
    // as it can in the fight for as long as one who throws garlic.
    boss.hitFlashDuration = 1.5f;
    AddWeaponHint(level, boss, "Kailangan mo ng panlaban!\nIsulat ang bawang, sibat, o tirador.");
    AddDodgeHint(level, {&boss}, "Items/bolt", "Tumalon ka para hindi ka\ntamaan ng mahika niya!");
    return boss;
}

/// Her spell shuts the road until the reward is claimed, so that Dude cannot already stand at the tricycle by then.
void AddSpell(Level& level, float x) {
    Object& spell = level.scene.Add("Spell", {x, 0});
    AddTiled(spell, "Scenery/barrier", {{-0.5f, 0}, {0.5f, Height + 10}}, Depth::Props);
    AddSolid(spell, {{-0.4f, -1}, {0.4f, Height}}, Layer::Ground);
    level.claimButton.onClick.Add(spell, [&spell] { Hide(&spell); });
}

void AddTerminal(Level& level) {
    AddScenery(level, "waiting-shed", {54.8f, 0});
    AddPerson(level, "Driver", "driver", DriversSeat, true);
    AddScenery(level, "stone-house", {67.6f, 0}, {.flip = true});

    Object& tricycle = AddScenery(level, "tricycle", {62.2f, 0}, {.depth = Depth::Props});
    tricycle.name = "Tricycle";
    AddTrigger(tricycle, {{-0.8f, 0}, {1.6f, 2.4f}});
    auto& exit = tricycle.Add<TricycleExit>();
    exit.promptIcon = AddMarker(tricycle, "arrow-marker", {0, 2.5f});
    level.manager.tricycleExit = exit;
    level.manager.levelEndInstructionText = AddBanner(level.hud.canvas, "Level end instruction");
    level.claimButton.onClick.Add(level.dude.health, &PlayerHealth::HideHealthBar);
}

void AddTownsfolksWords(Level& level, const ManananggalBoss& boss) {
    const auto isAbroad = [&her = boss.Owner()] { return her.IsActive(); };
    const auto isGone = std::not_fn(isAbroad);
    AddRemark(level, {9, 2}, "Mag-ingat, apo! May Manananggal sa plasa.", isAbroad);
    AddRemark(level, {9, 2}, "Salamat, apo!\nLigtas na ang bayan.", isGone);
    AddRemark(level, DriversSeat + Vec2{0, 2}, "Hindi tayo makaaalis habang narito siya!", isAbroad);
    AddRemark(level, DriversSeat + Vec2{0, 2}, "Ang tapang mo!\nTara, sakay na!", isGone);

    Object& lowerHalf = level.scene.Add("Her lower half", {15, 0});
    AddPicture(lowerHalf, "Characters/manananggal-lower", {.pivot = Pivot::Foot});
    ShowWhile(level, lowerHalf, isAbroad);
}

}  // namespace

void BuildPlaza(Scene& scene) {
    Level level = AddLevel(scene, {.width = Width, .height = Height, .backdrop = Backdrop::Dusk, .start = {5, 0}});
    AddGround(level, 0, Width);
    AddRoadToThePlaza(level);
    AddPlaza(level);
    const ManananggalBoss& boss = AddFight(level);
    AddSpell(level, 51.6f);
    AddTerminal(level);
    AddTownsfolksWords(level, boss);
}

}  // namespace salita
