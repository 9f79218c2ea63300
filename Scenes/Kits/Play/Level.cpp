#include "Kits/Play/Level.h"

#include "Classroom/ChapterRunManager.h"
#include "Classroom/ChapterStarter.h"
#include "Engine/Screen.h"
#include "Gameplay/Layers.h"
#include "Gameplay/Player/PlayerThoughtBubble.h"
#include "Graphics/Camera.h"
#include "Kits/Play/Guide.h"
#include "Kits/SoundPlayers.h"
#include "Shell/PauseMenuUI.h"
#include "Templates/Words.h"

namespace salita {
namespace {

constexpr float WallThickness = 20;

void AddTimer(Scene& scene, int chapter) {
    auto& timer = scene.Add("Chapter timer").Add<ChapterRunManager>();
    timer.chapterNumber = chapter;
    timer.startChapterOnAwake = false;
    scene.Add("Chapter starter").Add<ChapterStarter>().chapterNumber = chapter;
}

CameraFollow& AddCamera(Scene& scene, const LevelPlan& plan, Object& dude) {
    Object& camera = scene.Add("Camera");
    camera.Add<Camera>();
    auto& follow = camera.Add<CameraFollow>();
    follow.target = dude;
    follow.offset.x = 1;
    // His feet just above the direction pad and the jump button on every screen, on the lowest floor too; a taller
    // screen shows more of what is above him, where the ledges, boughs and signs ahead stand.
    follow.framesFeetAt = 216 / Screen::PixelsPerUnit;
    follow.lowestFloor = plan.lowest;
    follow.targetHalfHeight = Dude::HalfHeight;
    // On a step less than a jump high, the floor around it, its bins and its plants stay where they were.
    follow.floorLayers = Layer::Floor;
    follow.floorReach = 7;
    follow.floorDepth = 1.8f;
    // From a ledge or a roof, the ground ahead and its signs show above the jump button; he stays clear of the pause
    // button, and so does what hangs a jump above his ledge.
    follow.floorDrop = 1;
    follow.sinkLimit = 3.3f;
    follow.minX = HomeView.x;
    follow.maxX = plan.width - HomeView.x;
    follow.minY = -INFINITY;
    follow.maxY = plan.height - 3.5f;
    camera.SetPosition(follow.WantedPosition());
    return follow;
}

void AddOuterWalls(Scene& scene, const LevelPlan& plan) {
    Object& walls = scene.Add("Outer walls");
    const Rect inside{{0, plan.lowest - 10}, {plan.width, plan.height}};
    const Rect outside = inside.Grown(WallThickness);
    AddSolid(walls, {outside.min, {inside.min.x, outside.max.y}}, Layer::Ground);
    AddSolid(walls, {{inside.max.x, outside.min.y}, outside.max}, Layer::Ground);
    AddSolid(walls, {outside.min, {outside.max.x, inside.min.y}}, Layer::Ground);
    AddSolid(walls, {{outside.min.x, inside.max.y}, outside.max}, Layer::Ground);
}

/// Where a flying word makes nothing, Dude says why, or the child would take it for a misspelling.
void ExplainNoFlying(Level& level) {
    const LevelPlan& plan = level.plan;
    std::map<std::string, const char*> excuses;
    if (!plan.offersWings) excuses["wings"] = "Hindi ako makalilipad dito. Iba na lang!";
    if (!plan.offersBird) excuses["bird"] = "Walang ibon dito.\nIba na lang!";

    Object& thought = *level.dude.object.Get<PlayerThoughtBubble>()->bubbleObject;
    Object& excuse = thought.AddChild("Excuse");
    Label& words = AddSpeechBubble(excuse, {-0.7f, -0.4f}, "", Depth::Effects);
    KeepUpToDate(level, [&thought, &excuse, &words, excuses, &input = *level.manager.promptInputField] {
        if (TextInput::Focused() != &input) return;
        const auto found = excuses.find(PuzzleManager::ParseSpawnRequest(input.Text()).objectKey);
        const bool hasExcuse = found != excuses.end();
        if (hasExcuse) words.text = found->second;
        SetShown(&excuse, hasExcuse);
        thought.Get<SpriteRenderer>()->SetEnabled(!hasExcuse);
    });
}

}  // namespace

Level AddLevel(Scene& scene, const LevelPlan& plan) {
    AddSoundPlayers(scene);
    if (plan.startsTimer) AddTimer(scene, plan.number);
    const Dude dude = AddDude(scene, plan.start);
    CameraFollow& camera = AddCamera(scene, plan, dude.object);
    AddBackdrop(scene, camera.Owner(), plan.backdrop);
    AddOuterWalls(scene, plan);

    auto& manager = scene.Add("Puzzle manager").Add<PuzzleManager>();
    manager.levelNumber = plan.number;
    manager.spawnPoint = dude.spawnPoint;
    OfferEveryWord(manager);
    if (!plan.offersWings) manager.wingsPrefab = {};
    if (!plan.offersBird) manager.birdPrefab = {};
    dude.health.puzzleManager = manager;
    const Hud hud = AddHud(scene, dude, manager);

    Object& panels = AddCanvas(scene, "Panels", Theme::Panels);
    const Message success = AddMessage(panels, "Success", {"Icons/star", "", "Magpatuloy", "Continue"});
    success.button.onClick.Add(manager, &PuzzleManager::OnContinueButtonPressed);
    manager.successPanel = success.root;
    manager.successText = success.text;

    const Message reward = AddMessage(panels, "Reward", {"Icons/coin", "", "Kunin", "Claim"});
    reward.button.onClick.Add(manager, &PuzzleManager::OnClaimButtonPressed);
    manager.rewardPanel = reward.root;
    manager.rewardText = reward.text;

    Level level{scene, plan, dude, camera, manager, hud, panels, success.button, reward.button};
    ExplainNoFlying(level);
    return level;
}

Object& AddGameOverPanel(Level& level, std::string name, std::string picture, std::string text) {
    const Message panel = AddMessage(level.panels, std::move(name),
                                     {std::move(picture), std::move(text), "Ulitin", "Try again", Mood::Grave});
    panel.button.onClick.Add(*FindFirst<PauseMenuUI>(Search::Everything), &PauseMenuUI::RestartLevel);
    return panel.root;
}

Button& AddDefeat(Level& level, Vec2 checkpointFeet, int barRow) {
    PlayerHealth& health = level.dude.health;
    const HealthBar bar = AddDudesHealthBar(level.hud.canvas, barRow);
    health.healthUI = bar.root;
    health.healthSlider = bar.slider;
    health.healthText = bar.text;
    health.respawnPoint = level.scene.Add("Checkpoint", checkpointFeet + Vec2{0, Dude::HalfHeight});

    const Message defeat =
        AddMessage(level.panels, "Defeat",
                   {"Portraits/dude-dazed", "Naku, naubos ang lakas ni Dude!\nKaya mo ito. Subukan ulit!", "Ulitin",
                    "Respawn", Mood::Grave});
    health.defeatPanel = defeat.root;
    return defeat.button;
}

}  // namespace salita
