#include "Mountain/Mountain.h"

#include "Effects/HopEffect.h"
#include "Gameplay/Layers.h"
#include "Kits/Folklore/Kapre.h"
#include "Kits/Motion.h"
#include "Kits/Play/Guide.h"
#include "Kits/Play/TownDialogue.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Mountain/Trail.h"
#include "Shell/AudioManager.h"
#include "StudentSystem/Chapters.h"

namespace salita {
namespace {

constexpr float Width = 124;
// The heights of the floors. The ridge lies a little below the top rung of a ladder that stands in the camp.
constexpr float Ridge = -3.4f, Camp = Ridge - 3.6f, Top = 3.9f, Peak = Top + 2;
constexpr float GorgeLeft = 90, GorgeRight = GorgeLeft + KapreGorge;

void AddCamp(Level& level, TownDialogueManager& dialogue) {
    Scatter(level, "pine", {0.8f, 12.6f}, Camp);
    AddScenery(level, "tent", {3.4f, Camp});
    AddGlow(level, {9.2f, Camp + 0.8f}, 3.4f, Theme::Gold);
    AddScenery(level, "campfire", {9.2f, Camp});
    AddPerson(level, "Nuno", "nuno", {10.8f, Camp});
    AddTalk(level, dialogue, 7.4f, 9,
            {{TownSpeaker::Nuno, "Dude! Nagsanib-puwersa ang Kapre at ang Manananggal. Hinihintay ka nila sa tuktok."},
             {TownSpeaker::Nuno, "Malakas ang hangin dito, kaya hindi ka makalilipad. Umakyat ka na lang!"},
             {TownSpeaker::Dude, "Opo! Hindi po ako natatakot. Salita ang lakas ko!"}});
    AddSign(level, {16.4f, Camp}, "Ang taas! Tumalbog o umakyat.", "Things/trampoline");
    Scatter(level, "fern", {7.2f, 19.2f}, Camp);
    AddCliffPlants(level, {{22.8f, Ridge - 1.4f}, {26.6f, Ridge - 2.4f}}, Theme::Moonlight);
    AddGround(level, 21, 29, Ridge);
    AddPlatform(level, 20.8f, 21.2f, Ridge);  // lifts onto the ridge whoever steps off a ladder's top just short of it
    AddGround(level, 0, 29, Camp);
}

/// Two stones, each a running jump from the last, at the banks' height so that a bridge typed there lies level with
/// them. A fall puts Dude back on whatever he jumped from.
void AddSteppingStones(Level& level) {
    AddScenery(level, "pine", {22.6f, Ridge}, {.flip = true});
    AddSign(level, {26, Ridge - 1.2f}, "Talon! Isa-isa lang.", "Icons/jump");
    constexpr float Brink = 29, FarBank = 40, Gap = 1.3f;
    constexpr float Stone = (FarBank - Brink - 3 * Gap) / 2;
    AddMist(level, {{Brink, Bedrock}, {FarBank, Ridge - 1}}, Theme::NightMist);
    for (float left = Brink, landing = Brink - 1.2f; left < FarBank; left += Gap + Stone) {
        AddRespawnZone(level, {{left, Ridge - 9}, {left + Gap, Ridge - 4}}, {landing, Ridge});
        if (left + Gap < FarBank) AddGround(level, left + Gap, left + Gap + Stone, Ridge);
        landing = left + Gap + Stone / 2;
    }
    AddScenery(level, "flowers", {Brink + Gap + 1.2f, Ridge}, {0.7f});
    AddScenery(level, "grass-tuft", {FarBank - Gap - 1.2f, Ridge});
}

void AddWideChasm(Level& level) {
    AddGround(level, 40, 48, Ridge);
    AddScenery(level, "dead-tree", {41.6f, Ridge});
    AddSign(level, {44.6f, Ridge - 1.2f}, "Malapad ito! Kailangan ng MALAKING...", "Things/bridge");
    AddTorches(level, {47.2f, 55.8f}, Ridge);
    AddChasm(level, {48, Ridge}, 55);
    AddBridgePoint(level, {51.5f, Ridge}).local.scale = {1.5f, 1.5f};
}

void AddLastCliff(Level& level) {
    AddHiddenCoin(level, {58.45f, Ridge + 4.9f}, 5003);
    AddScenery(level, "pine", {58.4f, Ridge}, {1.3f});
    AddSign(level, {61.6f, Ridge}, "Kulang ang isa? Pagpatungin ang dalawa!", "Things/stairs");
    AddScenery(level, "vines", {66.4f, Top}, {.depth = Depth::Props, .pivot = Pivot::Top});
    AddCliffPlants(level, {{68.8f, 0.2f}, {72.4f, -0.8f}}, Theme::Moonlight);
    Scatter(level, "mushrooms", {56.8f, 64.6f}, Ridge);
    AddGround(level, 66, GorgeLeft, Top);
    AddGround(level, 55, 74, Ridge);
}

/// Her spell across the path. As her child it goes when she does, and it meets nothing but Dude, since a hit on it
/// would count as a hit on her.
void AddBarrier(Level& level, Object& manananggal, float x) {
    Object& barrier = manananggal.AddChild("Barrier", Vec2{x, Top} - manananggal.Position());
    const Rect shape{{-0.5f, -2}, {0.5f, level.plan.height + 6 - Top}};
    AddTiled(barrier, "Scenery/barrier", shape, Depth::BehindTerrain);
    AddSolid(barrier, shape, DefaultLayer).touches = Layer::Player;
}

void AddArena(Level& level) {
    AddSign(level, {68.4f, Top}, "Tirador ang panlaban sa Kapre!", "Portraits/kapre");
    AddSign(level, {72.2f, Top - 1.2f}, "Bawang ang panlaban sa Manananggal!", "Portraits/manananggal");
    AddScenery(level, "branch", {77.5f, Top + 2.5f});
    AddScenery(level, "night-tree", {75.6f, Top}, {1.15f});
    AddPlatform(level, 75.6f, 79.2f, Top + 3.13f);
    Scatter(level, "mushrooms", {80.4f}, Top);
    AddScenery(level, "fern", {84.6f, Top});
    AddChasm(level, {GorgeLeft, Top}, GorgeRight, 4.5f);  // clear of the Kapre, standing or fallen
}

/// While Dude is in the arena, the camera leans toward its middle, to show both creatures whole.
void FrameTheBattle(Level& level) {
    constexpr Vec2 Middle{GorgeLeft - 4, Top + 3.9f};
    const auto lean = [=, &camera = level.camera, usual = level.camera.offset](float) {
        const Vec2 gap = Middle - camera.target->Position();
        const bool isInArena = gap.x > -4 && gap.x < 11;
        camera.offset = isInArena ? Vec2{Clamp(gap.x, usual.x, 4.2f), Clamp(gap.y, -1.0f, 2.3f)} : usual;
    };
    Animate(level.scene.Add("Camera operator"), lean);
}

void AddBattle(Level& level) {
    Encounter encounter = AddEncounter(level, {.checkpoint = {74.4f, Top},
                                               .startsAt = 78.4f,
                                               .intro = "Ito na ang huling laban!\nTalunin ang Manananggal at ang "
                                                        "Kapre para marating ang tuktok."});
    // Low enough for garlic thrown from the ground, and high enough for stones to fly under her at the Kapre: after a
    // respawn nothing needs building again before the fight.
    ManananggalBoss& manananggal = AddManananggal(level, encounter, {84, Top + 3}, {0, 0.35f});
    AddBarrier(level, manananggal.Owner(), GorgeRight + 3.6f);
    KapreBoss& kapre = AddKapre(level, encounter, {GorgeLeft, Top});
    manananggal.hitsToDefeat = kapre.hitsToDefeat = 5;

    // They take turns, so that one shot comes at a time, and slowly, since every shot finds a child who stands still.
    // Neither reports its defeat: the first to fall would end the level.
    manananggal.attackInterval = kapre.attackInterval = 8;
    kapre.firstAttackDelay = manananggal.firstAttackDelay + manananggal.attackInterval / 2;
    manananggal.puzzleManager = kapre.puzzleManager = nullptr;
    // The shots come down at him, so a jump meets them; a step back lets both pass in front of him.
    AddDodgeHint(level, {&manananggal, &kapre}, "Icons/left", "Umatras ka para hindi ka\ntamaan ng mahika at baga!",
                 HintRow::Third);

    // Each is over once its fall has played out. The panel comes once for each win, as after every other fight.
    const auto isOver = [](const Boss& boss) { return boss.CurrentHealth() == 0 && !IsShown(boss.healthUI); };
    const auto bothOver = [&, isOver] { return isOver(manananggal) && isOver(kapre); };
    const Message victory = AddMessage(
        level.panels, "Victory",
        {"Icons/star", "Panalo ka!\nNatalo mo ang Kapre at ang Manananggal.", "Magpatuloy", "Close victory"});
    HideOnClick(victory.button, victory.root);
    KeepUpToDate(level, [&panel = victory.root, bothOver, wasOver = false]() mutable {
        if (!wasOver && bothOver()) Show(&panel);
        wasOver = bothOver();
    });
    AddHint(level, "Icons/star", "Tumawid sa Kapre at umakyat sa tuktok!",
            [&, bothOver, &dude = level.dude.object] { return bothOver() && dude.Position().x < GorgeRight + 8; });
    ShowWhile(
        level,
        AddSign(level, {GorgeRight + 5.9f, Top}, "Sumpa ito ng Manananggal. Talunin siya!", "Portraits/manananggal"),
        [&manananggal] { return manananggal.Owner().IsActive(); });
}

void AddCheering(Level& level, std::string name, std::string_view character, Vec2 foot, float hop) {
    auto& joy = AddPerson(level, std::move(name), character, foot).Add<HopEffect>();
    joy.height = hop;
    joy.hopsPerSecond = 1.1f + hop;
}

void AddWelcome(Level& level, TownDialogueManager& dialogue) {
    AddGround(level, 115.5f, Width, Peak);
    AddGround(level, 113.5f, Width, Top + 1);
    AddGround(level, GorgeRight, Width, Top);
    Scatter(level, "pine", {102, 112.4f}, Top);
    for (const float x : {104.6f, 110.0f}) AddScenery(level, "banderitas", {x, Top + 3.3f}, {0.9f});
    Scatter(level, "flowers", {100.2f, 104}, Top);
    AddCheering(level, "Sibling", "sibling", {107.2f, Top}, 0.45f);
    AddCheering(level, "Lolo", "lolo", {108.8f, Top}, 0.05f);
    AddCheering(level, "Aling Linda", "linda", {110.4f, Top}, 0.15f);
    AddCheering(level, "Aling Fely", "fely", {111.9f, Top}, 0.2f);

    Object& confetti = AddConfetti(AddCanvas(level.scene, "Celebration"));
    confetti.SetActive(false);
    AddTalk(level, dialogue, 105.4f, 107,
            {{TownSpeaker::Lolo, "Nagawa mo, apo! Ligtas na ang bundok at ang buong bayan."},
             {TownSpeaker::Dude, "Salamat po sa inyong lahat. Ang dami kong natutuhang salita!"},
             {TownSpeaker::Lolo, "Sige na, ikaw ang mauna sa watawat!"}})
        .onDialogueStarted.Add(confetti, [&confetti, &health = level.dude.health] {
            health.HideHealthBar();
            Show(&confetti);
            AudioManager::PlaySuccess();
        });

    AddTorches(level, {116.6f, 122.4f}, Peak);
    AddGlow(level, {119.6f, Peak + 2.4f}, 4, Theme::Cream);
    AddMarker(AddScenery(level, "summit-flag", {120, Peak}, {1.25f}), "arrow-marker", {-1.5f, 2});
    AddStageEnd(level, 119.2f, "EndingScene");
}

}  // namespace

void BuildSummit(Scene& scene) {
    Level level = AddLevel(scene, {.number = LastChapterSecondStage,
                                   .width = Width,
                                   .height = 16,
                                   .lowest = Camp,
                                   .backdrop = Backdrop::Summit,
                                   .start = {5.6f, Camp},
                                   .startsTimer = true,
                                   .offersWings = false,
                                   .offersBird = false});
    TownDialogueManager& dialogue = AddTownDialogue(level);
    AddCamp(level, dialogue);
    AddSteppingStones(level);
    AddWideChasm(level);
    AddLastCliff(level);
    AddArena(level);
    AddWelcome(level, dialogue);
    AddBattle(level);
    FrameTheBattle(level);
}

}  // namespace salita
