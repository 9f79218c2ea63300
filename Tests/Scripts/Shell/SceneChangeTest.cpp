/*
 * Checks the ways in which one scene gives way to another: a zone the player enters, a video, the
 * camera's bound and the fader. The fixture builds empty destination scenes beforehand, and a test
 * then reads the active scene's name to see where the game went. Names that were never built, such
 * as "Lost", stand for scenes that cannot be loaded. A zone's exit passes through a loading scene,
 * which receives the destination from it.
 */
#include <fstream>

#include "Core/Assets.h"
#include "Kits/Interface/Fader.h"
#include "Kits/Interface/VideoPanel.h"
#include "Shell/CameraFollow.h"
#include "Shell/CameraMaxXSceneExit.h"
#include "Shell/EndingVideoManager.h"
#include "Shell/LoadingVideoController.h"
#include "Shell/SceneExitTrigger.h"
#include "Walker.h"

namespace salita {
namespace {

class SceneChange : public testing::Test {
protected:
    SceneChange() {
        for (const char* name : {"Next", "Level1", "ChapterCompleteScene"}) game.Build([](Scene&) {}, name);
    }

    SceneExitTrigger& OpenExitTo(const std::string& destination) {
        game.Build([](Scene& scene) {
            AddWalker(scene);
            AddWalker(scene, "Chicken", "");
            AddTestZone<SceneExitTrigger>(scene);
        });
        auto& exit = *FindFirst<SceneExitTrigger>();
        exit.nextSceneName = destination;
        return exit;
    }

    // A scene built without a name is called "Test scene", so this holds until some exit has
    // worked.
    bool HasStayed() const { return ActiveSceneName() == "Test scene"; }

    /// A clip that is not there, and one that is no video.
    std::vector<std::string> BrokenClips() const {
        // The file opens with the mark of an Ogg page but holds only filler after it. The stream
        // is a temporary and closes at the end of this statement, so the file is complete before a
        // player opens it.
        std::ofstream(game.Folder() / "damaged.ogv") << "OggS" << std::string(5000, 'x');
        const auto videos = std::filesystem::canonical(AssetPath("Video"));
        // Clips are named relative to the video folder and without their extension.
        return {"missing", std::filesystem::relative(game.Folder() / "damaged", videos)};
    }

    Playtest game;
};

TEST_F(SceneChange, AnExitOpensOnlyForThePlayerWhoEntersItUnlocked) {
    auto& exit = OpenExitTo("Next");
    StepIntoZone(game, "Chicken");
    game.Find("Chicken").Destroy();
    exit.EnableTravel(false);
    StepIntoZone(game);
    // Unlocking after the player has stepped in does not send him off. He has to enter again.
    exit.EnableTravel(true);
    game.Run(0.1f);
    ASSERT_TRUE(HasStayed());

    // An unusual time scale shows that leaving sets it back to 1.
    Time::SetScale(0.5f);
    StepIntoZone(game);
    game.WaitForScene("LoadingScene", 0.2f);
    EXPECT_EQ(Time::Scale(), 1);
    game.Run(0.6f);
    game.Screenshot("shell/loading");
    game.WaitForScene("Next", 2);

    // The hand-over is used up.
    game.Open("LoadingScene");
    // With no destination handed over, the loading scene falls back to Level1.
    game.WaitForScene("Level1");
}

TEST_F(SceneChange, AnExitThatLeadsNowhereSaysSoAndIsReArmedOnlyByLocking) {
    auto& exit = OpenExitTo(" ");
    game.log.Expect("Next Scene Name is empty on Zone");
    StepIntoZone(game);

    const std::string refusal = "The loading scene 'Nowhere' cannot be loaded.";
    game.log.Expect(refusal);
    // The refusal for a blank name did not use up the exit, so the next step tries again without
    // any locking.
    exit.nextSceneName = "Lost";
    exit.loadingSceneName = "Nowhere";
    StepIntoZone(game);
    // The exit is already unlocked, so this does not re-arm it. The step that follows logs nothing
    // and the count stays at 1.
    exit.EnableTravel(true);
    StepIntoZone(game);
    EXPECT_EQ(game.log.Count(refusal), 1);
    ASSERT_TRUE(HasStayed());

    game.log.Expect("The destination scene 'Lost' cannot be loaded.");
    exit.loadingSceneName = "LoadingScene";
    // Locking and then unlocking is what re-arms an exit that failed to load its scene.
    exit.EnableTravel(false);
    exit.EnableTravel(true);
    StepIntoZone(game);
    game.Run(3);
    // The loading scene itself opened, and it stays because its destination cannot be loaded.
    EXPECT_EQ(ActiveSceneName(), "LoadingScene");
}

TEST_F(SceneChange, AMissingOrDamagedVideoTrapsNobody) {
    game.log.Expect("Loading video failed: ");
    game.log.Expect("Ending video failed: ");
    for (const std::string& clip : BrokenClips()) {
        game.Build([clip](Scene& scene) {
            const VideoPanel video = AddVideoPanel(AddCanvas(scene, "Canvas"), "Video", clip);
            video.root.Add<LoadingVideoController>().videoPlayer = video.player;
        });
        game.WaitForScene("Level1", 0.1f);

        game.Build([clip](Scene& scene) {
            const VideoPanel video = AddVideoPanel(AddCanvas(scene, "Canvas"), "Video", clip);
            video.player.playOnStart = true;
            video.root.Add<EndingVideoManager>().videoPlayer = video.player;
        });
        game.WaitForScene("ChapterCompleteScene", 0.1f);
    }

    game.log.Expect("No Video Player is assigned to LoadingVideoController.");
    // With no player at all the controller reports it and still moves on to Level1.
    game.Build([](Scene& scene) { scene.Add("Loader").Add<LoadingVideoController>(); });
    game.WaitForScene("Level1", 0.1f);
}

TEST_F(SceneChange, TheEndingIsWatchedOrSkipped) {
    game.Open("EndingScene");
    game.Run(2);
    game.Screenshot("shell/ending");
    game.Tap("Skip");
    game.WaitForScene("ChapterCompleteScene", 0.1f);

    game.Open("EndingScene");
    game.WaitForScene("ChapterCompleteScene", 60);
}

TEST_F(SceneChange, TheCameraBoundIsAnExitOnceUnlocked) {
    game.Build([](Scene& scene) {
        scene.Add("Camera").Add<CameraFollow>().maxX = 10;
        scene.Add("Dude", {20, 0}).tag = PlayerTag;
        scene.Add("Exit").Add<CameraMaxXSceneExit>().exitOffset = 2;
    });
    auto& exit = *FindFirst<CameraMaxXSceneExit>();
    exit.nextSceneName = "Lost";
    game.Run(0.1f);
    exit.UnlockExit();
    // The exit lies at maxX + exitOffset, 10 + 2 = 12, and 12 itself counts: 11.9 stays and 12
    // leaves. Dude began at 20 while the exit was locked, and he is moved back before a frame can
    // run with it unlocked.
    game.Find("Dude").SetPosition({11.9f, 0});
    game.Run(0.1f);

    game.log.Expect("The scene 'Lost' cannot be loaded.");
    game.Find("Dude").SetPosition({12, 0});
    game.Frame();
    EXPECT_EQ(game.log.Count("'Lost'"), 1);

    // Unlike the zone's exit, this one stays armed after a failure, so a name that can be loaded
    // is enough for the next frame.
    exit.nextSceneName = "Next";
    game.Frame();
    EXPECT_EQ(ActiveSceneName(), "Next");
}

TEST_F(SceneChange, TheFaderBlocksUntilItHasLiftedAndOpensOneSceneEvenInAPause) {
    game.Build([](Scene& scene) {
        AddButton(AddCanvas(scene, "Canvas"), "Play", {.size = {200, 100}});
        AddFader(scene);
    });
    // The fader has to run on real time, or it would never lift while the scale is 0.
    Time::SetScale(0);
    EXPECT_FALSE(game.CanTap("Play"));
    game.Run(0.5f);
    EXPECT_TRUE(game.CanTap("Play"));

    auto& fader = *FindFirst<SceneFader>();
    fader.FadeToScene("Next");
    game.Run(0.2f);
    // A second call during a fade is ignored. The cover is half drawn after 0.2 seconds, and the
    // scene that opens is still "Next".
    fader.FadeToScene("Level1");
    EXPECT_NEAR(fader.fadeCanvasGroup->alpha, 0.5, 0.1);
    game.WaitForScene("Next", 0.3f);

    game.Build([](Scene& scene) { scene.Add("No cover").Add<SceneFader>(); });
    // A fader without a canvas group has nothing to fade and changes the scene by the next frame.
    FindFirst<SceneFader>()->FadeToScene("Next");
    game.Frame();
    EXPECT_EQ(ActiveSceneName(), "Next");
}

}  // namespace
}  // namespace salita
