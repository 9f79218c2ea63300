/*
 * Checks sound players that outlive their scenes, a camera that eases towards its target within
 * bounds, and effects that follow or ignore a pause. Each test has its own Playtest, and each case
 * in the looped tests gets a new one, so nothing carries over. The camera tests share
 * AddCameraFollowing and then set only the limits they need. Where the resting place matters they
 * run four seconds, long enough for the camera to settle.
 */
#include "Effects/CloudLoopSprite.h"
#include "Effects/ParallaxLayer.h"
#include "Effects/PulseAndFloatEffect.h"
#include "Graphics/Camera.h"
#include "Kits/SoundPlayers.h"
#include "Shell/AudioManager.h"
#include "Shell/CameraFollow.h"
#include "Shell/MusicManager.h"
#include "Support/Playtest.h"

namespace salita {

TEST(SoundPlayers, TheGuardiansScreensShareOneTuneAndTheFirstPlayersStay) {
    Playtest game;
    // No player exists yet, so this call must pass silently. The list of sounds below holds one
    // coin, from the later call.
    AudioManager::PlayCoin();
    for (const char* name : {"AdminParentScene", "ManageStudentAccountScene", "Level1", "AdminParentScene"}) {
        game.Build(AddSoundPlayers, name);
    }
    AudioManager::PlayCoin();

    // The first two scenes share one tune, which is not started again between them. Level1 adds no
    // sound of its own but breaks the tune off, so the return to AdminParentScene starts it a
    // second time.
    EXPECT_THAT(game.Sounds(), testing::ElementsAre("guardian-tune", "guardian-tune", "coin"));
    EXPECT_EQ(FindAll<AudioManager>().size(), 1);
}

TEST(SoundPlayers, ALaterCopysClipsAreIgnoredAndASceneWhoseTuneIsUnsetStopsTheMusic) {
    Playtest game;
    game.Build(AddSoundPlayers, "AdminParentScene");
    game.Build(
        [](Scene& scene) {
            Object& copy = scene.Add("Another sound player");
            copy.Add<AudioSource>();
            copy.Add<AudioManager>().coinAudio = Sound("click");
            // This copy's tune and its click must never be heard, because the first players stay
            // in charge. The guardian tune starting again later shows that the music had stopped
            // in this scene.
            copy.Add<MusicManager>().gameplayMusic = Sound("title-tune");
        },
        "GameplayScene");
    AudioManager::PlayCoin();
    AudioManager::PlayCoin();
    game.Build(AddSoundPlayers, "AdminParentScene");

    EXPECT_THAT(game.Sounds(), testing::ElementsAre("guardian-tune", "coin", "coin", "guardian-tune"));
}

// Returns the follow component so that the caller can set its bounds within the same builder,
// before a frame has moved the camera.
CameraFollow& AddCameraFollowing(Scene& scene, Vec2 target) {
    Object& camera = scene.Add("Camera");
    camera.Add<Camera>();
    auto& follow = camera.Add<CameraFollow>();
    follow.target = scene.Add("Target", target);
    return follow;
}

TEST(CameraFollow, StopsAtItsBoundsAndLayersFollowByTheirShare) {
    Playtest game;
    game.Build([](Scene& scene) {
        auto& follow = AddCameraFollowing(scene, {50, -7});
        follow.maxX = 10;
        follow.minY = 3;
        // minY and maxY cross here, and minY wins: the target is at -7 but the camera rests at 3.
        follow.maxY = -9;
        scene.Add("Hills").Add<ParallaxLayer>();
    });
    // Taking off half the camera's present x gives the place of the hills for a camera at 0. It
    // does not matter how far the camera has already come: at its bound of 10 the hills stand 5
    // further on.
    const float hillsStart = game.Find("Hills").Position().x - game.Find("Camera").Position().x / 2;
    game.Run(4);

    EXPECT_LT(Distance(game.Find("Camera").Position(), {10, 3}), 0.01);
    EXPECT_NEAR(game.Find("Hills").Position().x - hillsStart, 5, 0.01);
}

TEST(CameraFollow, ClosesItsShareOfTheGapEachFrameOnGameTimeAndHoldsStillInAPause) {
    Playtest game;
    game.Build([](Scene& scene) {
        auto& follow = AddCameraFollowing(scene, {6, 0});
        follow.maxX = 100;
    });
    const Object& camera = game.Find("Camera");
    const float before = camera.Position().x;
    game.Frame();
    // A frame lasts 1/60 second and closes 5/60 of the gap, so from 0 towards 6 the camera would
    // move 0.5.
    EXPECT_NEAR(camera.Position().x - before, (6 - before) * 5 / 60, 0.001);

    Time::SetScale(0);
    const Vec2 paused = camera.Position();
    game.Run(1);
    EXPECT_EQ(camera.Position(), paused);
}

TEST(CameraFollow, BoundsThatCrossHoldItAtTheLowerOneWhereverTheTargetGoes) {
    for (const float targetX : {-20.0f, 0.0f, 20.0f}) {
        SCOPED_TRACE(targetX);
        Playtest game;
        game.Build([targetX](Scene& scene) {
            auto& follow = AddCameraFollowing(scene, {targetX, 0});
            // With the bounds crossed minX decides, so targets at -20, 0 and 20 all leave the
            // camera at 4.
            follow.minX = 4;
            follow.maxX = -4;
        });
        game.Run(4);

        EXPECT_NEAR(game.Find("Camera").Position().x, 4, 0.01);
    }
}

TEST(CameraFollow, FramesTheFeetAsHighAboveTheBottomOnEveryScreenButNeverBelowTheLowestFloor) {
    struct Case {
        Vec2 screen;
        float lowestFloor, feetOnScreen;  // canvas pixels above the bottom
    };
    for (const Case framing : {Case{{1280, 720}, -10, 216},
                               {{1024, 768}, -10, 216},
                               {{2400, 1080}, -10, 216},
                               {{1280, 720}, 6, 144},
                               {{1024, 768}, 6, 144}}) {
        SCOPED_TRACE(fmt::format("{}×{}, lowest floor {}", framing.screen.x, framing.screen.y, framing.lowestFloor));
        Playtest game;
        game.GetEngine().screen.pixels = framing.screen;
        game.Build([&](Scene& scene) {
            // The feet are at 5.8 - 0.8 = 5, and a unit is 72 canvas pixels high. Framed 3 units
            // up they show at 216. A lowest floor of 6 keeps the bottom of the view from going
            // below 6 - 3 = 3, so the feet are only 2 units up, at 144.
            auto& follow = AddCameraFollowing(scene, {0, 5.8f});
            follow.maxX = 100;
            follow.minY = -100;
            follow.maxY = 100;
            follow.framesFeetAt = 3;
            follow.lowestFloor = framing.lowestFloor;
            follow.targetHalfHeight = 0.8f;
        });
        game.Run(4);

        EXPECT_NEAR(Camera::Main()->WorldToScreen({0, 5}).y, framing.feetOnScreen, 0.5f);
    }
}

// A floor from -30 to 30 at height 0, and a step on it from -halfWidth to halfWidth, on which the target stands: a step
// sinks the camera by its height, a higher ledge by its height less the drop, as far as the limit, and so does a ledge
// over a floor too deep to find.
TEST(CameraFollow, OnAStepItFramesTheTargetAsIfOnTheFloorBelowAndOnALedgeItSinksTowardsIt) {
    constexpr LayerMask Floors = 1 << 3;
    struct Step {
        float height, halfWidth, cameraY;
    };
    // Unsunk, the camera rests at height + 0.8 + 0.2. A step of 1.8 sinks it by 1.8, from 2.8 to
    // 1.0. At 2.5 the height less the drop is only 1.5, but the sink stays at the floorDepth of
    // 1.8 and gives 1.7. At 4.3 it reaches the limit: 5.3 - 3.3 = 2.0. At 6 the limit holds it at
    // 7 - 3.3 = 3.7. The last step, 16 wide, does not sink it at all.
    for (const Step step :
         {Step{1.2f, 1, 1.0f}, {1.8f, 1, 1.0f}, {2.5f, 1, 1.7f}, {4.3f, 1, 2.0f}, {6, 1, 3.7f}, {1.2f, 8, 2.2f}}) {
        SCOPED_TRACE(fmt::format("{} high, {} wide", step.height, 2 * step.halfWidth));
        Playtest game;
        game.Build([step](Scene& scene) {
            const auto addBlock = [&](Rect box) {
                auto& block = scene.Add("Block", box.Centre()).Add<Collider>();
                block.size = box.Size();
                // Floors are looked for on this layer, so the blocks have to carry the same mask
                // as floorLayers.
                block.layer = Floors;
            };
            addBlock({{-30, -1}, {30, 0}});
            addBlock({{-step.halfWidth, 0}, {step.halfWidth, step.height}});
            auto& follow = AddCameraFollowing(scene, {0, step.height + 0.8f});
            follow.minX = -100;
            follow.maxX = 100;
            follow.minY = -100;
            follow.maxY = 100;
            follow.offset = {0, 0.2f};
            follow.floorLayers = Floors;
            follow.floorReach = 6;
            follow.floorDepth = 1.8f;
            follow.floorDrop = 1;
            follow.sinkLimit = 3.3f;
            follow.targetHalfHeight = 0.8f;
        });
        game.Run(4);

        EXPECT_NEAR(game.Find("Camera").Position().y, step.cameraY, 0.01);
    }
}

TEST(Effects, APauseHoldsTheCloudsButNotThePulse) {
    Playtest game;
    game.Build([](Scene& scene) {
        scene.Add("Cloud", {-13, 4}).Add<CloudLoopSprite>();
        scene.Add("Marker").Add<PulseAndFloatEffect>();
    });
    Time::SetScale(0);
    game.Run(0.3f);

    // The cloud began at -13 and has been carried round to 12. An exact match shows that it did
    // not drift during the pause.
    EXPECT_EQ(game.Find("Cloud").Position(), (Vec2{12, 4}));
    // The marker grows and rises although the scale is 0, so its effect runs on real time.
    EXPECT_GT(game.Find("Marker").local.scale.x, 1.05);
    EXPECT_GT(game.Find("Marker").Position().y, 2);
}

}  // namespace salita
