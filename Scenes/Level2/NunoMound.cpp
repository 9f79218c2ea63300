/*
 * Builds a night scene in three parts from left to right: Nuno's clearing, a cave blocked by
 * boulders and a glade with fireflies. BuildNunoMound shares one dialogue box between Nuno's
 * request and his thanks. AddChallenge wires the catching and the return to him, and AddReunion
 * prepares the sibling, who stays switched off until her reveal. The guide follows the same path
 * by asking which objects are shown, so the marker and the sibling double as its record of
 * progress.
 */
#include "Effects/EachFrame.h"
#include "Effects/HopEffect.h"
#include "Effects/PulseEffect.h"
#include "Gameplay/Exits/LevelEnds.h"
#include "Gameplay/Level2/BreakableRock.h"
#include "Gameplay/Level2/Firefly.h"
#include "Gameplay/Level2/JarFireflyContainer.h"
#include "Gameplay/Level2/Level2FireflyCompletionManager.h"
#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Level2/NunoJarInteraction.h"
#include "Gameplay/Level2/SiblingReveal.h"
#include "Kits/Play/ChoreTools.h"
#include "Kits/Play/Guide.h"
#include "Kits/Play/TownDialogue.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Level2/Level2.h"
#include "Templates/Level2Tools.h"

namespace salita {
namespace {

// NunoX places the mound, the talk, the zone for the jar and the reunion. The cave's edges fix its
// wall and rock, but the boulders and plants have positions of their own, to be moved by hand.
constexpr float Width = 64, NunoX = 13, CaveLeft = 24, CaveRight = 38, CaveRoof = 3;

constexpr WantedTool Axe{"Axe(Clone)", "palakol", "Things/axe", "May mga batong nakaharang.\nAno ang pambasag?"};
constexpr WantedTool Jar{"Jar(Clone)", "garapon", "Things/jar",
                         "Saan ilalagay ang mga alitaptap?\nIsulat ito sa kuwaderno."};

std::vector<TownDialogueLine> NunosRequest() {
    using enum TownSpeaker;
    return {
        {Dude, "Tabi-tabi po, Nuno. Malinis na po ang bakuran, at may mga bagong puno na po sa gubat."},
        {Nuno, "Nakita ko, bata. Salamat. Pero madilim pa rin ang punso ko. Umalis kasi ang mga alitaptap."},
        {Nuno, "Nasa kabila sila ng kuweba, at may mga batong nakaharang. Dalhan mo ako ng lima sa isang garapon."},
        {Dude, "Opo! Iingatan ko po sila."},
    };
}

// Spoken when the jar is brought back: AddChallenge hands these lines to the zone around Nuno,
// while NunosRequest goes to the talk at the start.
std::vector<TownDialogueLine> NunosThanks() {
    using enum TownSpeaker;
    return {
        {Dude, "Narito na po ang limang alitaptap, Nuno."},
        {Nuno, "Kay ganda! Pakakawalan ko sila rito. Maliwanag na muli ang aking tahanan."},
        {Nuno, "Mabuti ang puso mo, Dude. Patawad at itinago ko ang kapatid mo. Ligtas siya at busog sa bayabas!"},
        {Dude, "Salamat po! Pangako, aalagaan po namin ang kalikasan."},
        {Nuno, "Tandaan: ang nag-aalaga sa lupa ay inaalagaan din nito. Bunso, halika na! Narito na ang kuya mo."},
    };
}

/// A light that circles `centre`.
Object& AddHovering(Level& level, std::string name, Vec2 centre, float speed) {
    Object& firefly = level.scene.Add(std::move(name), centre);
    // The large picture at 0.3 alpha makes a glow around the small, sharp one added next.
    AddPicture(firefly, "Items/firefly-dot", {.depth = Depth::Effects, .scale = 5}).color.a = 0.3f;
    AddPicture(firefly, "Items/firefly", {.depth = Depth::Effects, .scale = 1.2f});
    firefly.Add<PulseEffect>();

    // The path reaches 1.2 to either side and 0.5 up and down, so a centre of {44.4, 1.4} gives
    // 43.2 to 45.6 across and 0.9 to 1.9 in height.
    auto& loop = firefly.Add<FireflyLoopMovement>();
    loop.horizontalRadius = 1.2f;
    loop.verticalRadius = 0.5f;
    loop.movementSpeed = speed;
    return firefly;
}

/// Scenery that was painted by day.
void AddInMoonlight(Level& level, std::string_view picture, Vec2 foot, float scale) {
    // The tint is set on the finished scenery, and only here. Pictures such as night-tree go
    // through plain AddScenery and keep their own colours.
    AddScenery(level, picture, foot, {scale}).Get<SpriteRenderer>()->color = Theme::Moonlight;
}

void AddClearing(Level& level) {
    AddScenery(level, "night-tree", {0.6f, 0});
    AddInMoonlight(level, "bamboo-clump", {6.4f, 0}, 0.9f);
    AddInMoonlight(level, "balete-small", {17.2f, 0}, 1.1f);
    AddScenery(level, "nuno-mound", {NunoX + 2.2f, 0}, {1.25f});

    Scatter(level, "mushrooms", {4.6f, 8.4f, 18.2f});
    Scatter(level, "fern", {1.8f, 7.2f, 19});
    AddSign(level, {21.6f, 0}, "Pambasag:\nP _ L _ K _ L", "Things/axe");
}

void AddCave(Level& level) {
    // The wall reaches 0.2 into the rock above and 0.2 below the floor, so no gap shows there, and
    // stops 0.3 short of the cave's outer edges.
    const Rect hollow{{CaveLeft + 0.3f, -0.2f}, {CaveRight - 0.3f, CaveRoof + 0.2f}};
    AddTiled(level.scene.Add("Cave wall"), "Terrain/rock-fill", hollow, Depth::Scenery).color = Theme::Moonlight;
    // The rock fills everything from the cave's roof to the top of the level, so even a flyer has
    // to pass through the opening, three units high.
    AddGround(level, {{CaveLeft, CaveRoof}, {CaveRight, level.plan.height}}, "peak");
    AddCliffPlants(level, {{25.4f, 6.4f}, {29, 5.4f}, {32.4f, 8.2f}, {36.6f, 5.6f}, {27.4f, 10.4f}}, Theme::Moonlight);
    // With the pivot at the top, the height given is where the stalactite hangs from, here the
    // roof.
    for (const float x : {28.6f, 33.4f})
        AddScenery(level, "stalactite", {x, CaveRoof}, {.scale = 0.6f, .pivot = Pivot::Top});
    Scatter(level, "crystal-1", {28.2f, 37});
    Scatter(level, "crystal-2", {24.9f, 33});

    // Each boulder gets its own area without tools, from its x to the right edge of the level. The
    // areas overlap, so with the first boulder gone, the one from 30.8 onward still belongs to the
    // second.
    for (const float x : {26.4f, 30.8f, 35.2f})
        KeepToolsOut(AddBoulder(level, {x, 0}), {{x, -1}, {Width, level.plan.height}});
}

void AddGlade(Level& level) {
    AddSign(level, {40.6f, 0}, "Lalagyan ng mga alitaptap:\nG _ R _ P _ N", "Things/jar");
    Scatter(level, "night-tree", {45.4f, 62.6f});
    AddScenery(level, "fallen-log", {48.6f, 0});
    AddPlatform(level, 47.3f, 49.9f, 0.77f);
    AddSign(level, {52.4f, 0}, "Ang taas ng iba!\nUmakyat ka o lumipad.", "Things/wings");
    AddInMoonlight(level, "balete", {57.4f, 0}, 0.9f);
    Scatter(level, "mushrooms", {43.2f, 50.4f, 60.6f});
    Scatter(level, "fern", {38.6f, 46.6f, 54.6f, 63});

    // Three can be caught on foot, so the jar needs another word.
    constexpr Vec2 Centres[] = {{44.4f, 1.4f}, {48.6f, 3.3f}, {57.4f, 1.6f}, {45.6f, 5.4f},
                                {52.6f, 5.8f}, {57, 5.2f},    {61, 6}};
    // Seven lights for a jar of five leave two to spare. The count rises before the test, so the
    // first gets -0.9 and the second 1.1, and neighbours in the list circle in opposite
    // directions.
    for (int count = 0; const Vec2 centre : Centres) {
        Object& firefly = AddHovering(level, "Firefly", centre, ++count % 2 == 0 ? 1.1f : -0.9f);
        // The trigger sits on the firefly itself and so travels with it along its path.
        AddTrigger(firefly, Rect::Around({}, {1, 1})).isRound = true;
        firefly.Add<FireflyCollectible>();
    }
}

Level2FireflyCompletionManager& AddChallenge(Level& level, TownDialogueManager& box) {
    auto& challenge = level.scene.Add("Firefly catching").Add<Level2FireflyCompletionManager>();
    const Message full = AddMessage(
        level.panels, "Jar full",
        {"Icons/firefly", "Magaling!\nLima na ang alitaptap sa garapon.\nMatutuwa si Nuno!", "Kunin", "Claim"});
    full.button.onClick.Add(challenge, &Level2FireflyCompletionManager::OnClaimRewardButtonPressed);
    challenge.successPanel = full.root;
    challenge.coinIndicatorText = level.hud.coins;

    // The guide is added later and so covers this, should he put the jar down on the way.
    challenge.returnToNunoPromptText = AddBanner(level.hud.canvas, "Return prompt");
    challenge.returnToNunoPromptPanel = challenge.returnToNunoPromptText->Owner();

    // The zone spans 12 to 14, one unit to either side of Nuno. The same object is given to the
    // challenge below, so both sides refer to one zone.
    Object& zone = AddZone(level, "Nuno's reach", {{NunoX - 1, 0}, {NunoX + 1, 4}});
    AddMarker(zone, "arrow-marker", {0, -0.4f});
    auto& nuno = zone.Add<NunoJarInteraction>();
    nuno.completionManager = challenge;
    // This is the box that the opening talk uses, and AddReunion is given its panel too, so the
    // three must be passed the same one.
    nuno.dialogueManager = box;
    nuno.dialogueLines = NunosThanks();
    challenge.nunoJarInteractionObject = zone;
    return challenge;
}

/// Bunso, and all that comes with her: the freed fireflies and the way home. Returns her.
Object& AddReunion(Level& level, Object& returnPrompt, Object& dialoguePanel) {
    constexpr Vec2 Foot{NunoX - 3, 0};
    // An empty parent for all that appears at the reunion, so that one switch turns the whole
    // group on or off.
    Object& sibling = level.scene.Add("Sibling", Foot);
    Object& bunso = AddOnlooker(level, "Bunso", "sibling", Foot);
    bunso.Add<HopEffect>().height = 0.35f;
    bunso.Add<EachFrame>().update = [&bunso, &dude = level.dude.object] {
        // She moves only when he is more than 1.6 to her left. With him at 5 and her at 10 the
        // lead is 5, so she moves by 3.4 to 6.6. If he walks to the right, the lead shrinks or
        // turns negative and she stays where she is.
        const float lead = bunso.Position().x - dude.Position().x;
        if (lead > 1.6f) bunso.local.position.x -= lead - 1.6f;  // she tags along on the way home
    };

    // The zone takes the full height, so it can be reached from the air as well. As a child of the
    // sibling it is off until the reunion, and the start at 6 lies outside its 0 to 3.4.
    Object& home = AddZone(level, "Way home", {{0, 0}, {3.4f, level.plan.height}});
    home.Add<Level2ChapterEndTrigger>();
    Object& arrow = AddScenery(level, "exit-arrow", {3.2f, 0}, {.flip = true});
    for (Object* part : {&bunso, &home, &arrow}) part->SetParent(&sibling);
    // These lights get no trigger and no FireflyCollectible, unlike those in the glade, so they
    // are only there to be seen.
    for (const Vec2 centre : {Vec2{10, 3}, Vec2{12.4f, 4.2f}, Vec2{14.6f, 4.8f}, Vec2{16.8f, 3.6f}, Vec2{18.6f, 2.2f}})
        AddHovering(level, "Freed firefly", centre, 0.8f).SetParent(&sibling);
    sibling.SetActive(false);

    // The script that reveals her sits on an object of its own, outside the group that has just
    // been switched off.
    auto& reveal = level.scene.Add("Reunion").Add<SiblingRevealAfterJarDialogue>();
    reveal.returnToNunoPromptPanel = returnPrompt;
    reveal.dialoguePanel = dialoguePanel;
    reveal.siblingObject = sibling;
    reveal.siblingSpawnPoint = level.scene.Add("Sibling's place", Foot);
    return sibling;
}

Advice AdviseTheHunt(const Dude& dude) {
    // The search runs anew at each call, so the hints pass from the axe to the jar as soon as no
    // rock is found.
    const bool rocksRemain = FindFirst<BreakableRock>() != nullptr;
    if (Advice advice = AdviceToGet(dude, rocksRemain ? Axe : Jar)) return advice;
    if (rocksRemain) return {Axe.picture, "Lumapit sa bato.\nHampasin ito nang tatlong beses."};
    // The container is used without a null check, so this must stay below the test that he holds
    // the jar. A full jar gives no hint, which leaves the return prompt uncovered.
    if (Level2FireflyCompletionManager::GetJarContainer()->IsFull()) return {};
    if (dude.hands.IsRidingBird()) return {"Icons/drop", "Takot sa ibon ang mga alitaptap.\nBumaba ka muna."};
    return {"Icons/firefly", "Lapitan ang mga alitaptap\npara makahuli ng lima."};
}

}  // namespace

void BuildNunoMound(Scene& scene) {
    Level level = AddLevel(scene, {.number = 2, .width = Width, .backdrop = Backdrop::Mound, .start = {6, 0}});
    AddToolWords(level).jarPrefab = FireflyJar();
    AddClearing(level);
    AddCave(level);
    AddGround(level, 0, Width);
    AddGlade(level);
    AddOverheadLabel(level, "FireflyCountText");  // the jar finds it by that name

    // A rider is not stopped, so the zone reaches to wherever he gets off.
    TownDialogueManager& box = AddTownDialogue(level);
    Object& marker = AddMarker(AddOnlooker(level, "Nuno", "nuno", {NunoX, 0}), "arrow-marker", {0, 1.6f});
    // Hiding the marker as the talk starts also tells the guide that he has met Nuno.
    AddTalk(level, box, NunoX - 2, Width, NunosRequest()).onDialogueStarted.Add(marker, [&marker] { Hide(&marker); });

    // The challenge comes before the reunion, which needs its prompt panel, and both come before
    // the guide, which needs the sibling.
    const Level2FireflyCompletionManager& challenge = AddChallenge(level, box);
    Object& sibling = AddReunion(level, *challenge.returnToNunoPromptPanel, *box.dialoguePanel);
    AddGuide(level, [dude = level.dude, &marker, &sibling]() -> Advice {
        // The order follows the story: the marker is shown until the talk starts, the sibling from
        // the reunion on, and between the two the hunt decides.
        if (IsShown(&marker)) return {"Portraits/nuno", "Maglakad palapit kay Nuno."};
        if (IsShown(&sibling))
            return {"Portraits/sibling", "Ligtas na si Bunso!\nUmuwi na kayo. Nasa kaliwa ang daan."};
        return AdviseTheHunt(dude);
    });
}

}  // namespace salita
