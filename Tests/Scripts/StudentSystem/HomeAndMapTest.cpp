/*
 * Plays the home screen, the lore card library and the map as the student Maya, whom the
 * constructor signs in and opens. Library tests compare the picture on the large card before and
 * after flips. Map tests use the map as it is or change its settings through OpenMapWith, and
 * judge gestures by the scale and bounds of the widgets.
 */
#include "Classroom/LoreCardsLibraryController.h"
#include "Classroom/StudentLoreCardProgress.h"
#include "ScreenFixture.h"
#include "StudentSystem/MapSceneManager.h"

namespace salita {
namespace {

using namespace ScreenSteps;

class HomeAndMap : public ScreenFixture {
protected:
    HomeAndMap() {
        OpenPicker();
        OpenStudent(game, "Maya Cruz");
    }

    /// The name of the picture that the library shows large, or "".
    static std::string PreviewedCard() {
        const auto* preview = FindByName("Faces");
        return preview ? preview->GetInChildren<Image>()->sprite.Name() : "";
    }

    /// The game's own map, with other settings and an empty stand-in for Level 2.
    void OpenMapWith(const std::function<void(MapSceneManager&)>& change) {
        game.Build([](Scene&) {}, "Level2");
        // The handler must be added before the scene is opened, since it changes the map as that
        // scene loads. It stays attached, so reopening MapScene later in a test applies the change
        // again. It also runs for scenes without a map, hence the null check.
        SceneLoaded().Add(listener, [change](const std::string&) {
            if (auto* map = FindFirst<MapSceneManager>()) change(*map);
        });
        game.Open("MapScene");
    }

    Referable listener;
};

TEST_F(HomeAndMap, TheLibraryOffersOnlyUnlockedCardsAndOpensOnTheFirst) {
    StudentLoreCardProgress::UnlockCard("kapre");
    const auto soundsBefore = game.Sounds().size();
    game.Tap("Lore cards");
    // One tap must make exactly one sound.
    EXPECT_EQ(game.Sounds().size(), soundsBefore + 1);
    EXPECT_FALSE(game.CanTap("Manananggal"));
    EXPECT_EQ(PreviewedCard(), "Lore/kapre-front");
    game.Screenshot("front/library");

    for (const char* side : {"Lore/kapre-back", "Lore/kapre-front"}) {
        game.Tap("Flip card");
        // A flip cannot be started while another is running; 0.7 seconds is enough for one to
        // finish.
        EXPECT_FALSE(game.CanTap("Flip card"));
        game.Run(0.7f);
        EXPECT_EQ(PreviewedCard(), side);
    }
}

TEST_F(HomeAndMap, ChoosingOrClosingInMidFlipLeavesAWholeCardFrontUp) {
    for (const char* card : {"manananggal", "kapre"}) StudentLoreCardProgress::UnlockCard(card);
    // Checks the card's width at once and its picture a second later, so that neither a
    // half-turned card nor a late change of side from the interrupted flip goes unnoticed.
    const auto expectAtRest = [&](const char* picture) {
        EXPECT_EQ(game.Find("Faces").local.scale.x, 1);
        game.Run(1);
        EXPECT_EQ(PreviewedCard(), picture);
    };
    game.Tap("Lore cards");
    game.Tap("Flip card");
    game.Run(0.4f);
    game.Tap("Kapre");
    expectAtRest("Lore/kapre-front");

    game.Tap("Flip card");
    game.Run(0.1f);
    game.Tap("Close library");
    game.Tap("Lore cards");
    // Reopening starts again from the first card, although Kapre was the one chosen before
    // closing.
    expectAtRest("Lore/manananggal-front");
    game.Tap("Flip card");
    game.Run(1);
    game.Screenshot("front/library-back");
}

TEST_F(HomeAndMap, WithLocksOnLevelsOpenAsChaptersAreCompleted) {
    StudentAccountDatabase::MarkLevelComplete(1);
    OpenMapWith([](MapSceneManager& map) { map.unlockAllLevels = false; });
    game.Tap("Skip");
    EXPECT_TRUE(game.CanTap("Level 2"));
    EXPECT_FALSE(game.CanTap("Level 3"));
    // The locked button cannot be tapped, so its action is called directly to show that the lock
    // holds there too.
    FindFirst<MapSceneManager>()->OpenLevel3();
    game.Frame();
    EXPECT_TRUE(game.Shows("Complete Level 2 first."));
    game.Screenshot("front/map-locked");

    // Completing chapter 3 opens chapter 4 even though 2 was left out. Level 5 opens with it
    // because it counts as part of chapter 4.
    StudentAccountDatabase::MarkLevelComplete(3);
    game.Open("MapScene");
    game.Tap("Skip");
    EXPECT_TRUE(game.CanTap("Level 4") && game.CanTap("Level 5"));
}

TEST_F(HomeAndMap, VideosLeftAloneEndOnTheMapAndInTheLevel) {
    // The index is zero-based, so this is Level 3, which now points to a scene that does not
    // exist.
    OpenMapWith([](MapSceneManager& map) { map.levels[2].sceneName = "Nowhere"; });
    EXPECT_FALSE(game.CanTap("Level 2"));
    // Skip is not tapped here or before Level 2, so both videos must end by themselves within 60
    // seconds.
    game.WaitForButton("Level 2", 60);
    game.Tap("Level 3");
    EXPECT_TRUE(game.Shows("Level 3 scene is not added to Build Settings."));
    game.Tap("Level 2");
    game.WaitForScene("Level2", 60);
}

TEST_F(HomeAndMap, APinchKeepsThePlaceUnderTheFingersAndTheMapOnTheScreen) {
    OpenMap(game);
    const Widget &island = *game.Find("Screens/map").Get<Widget>(), &nuno = *game.Find("Level 2").Get<Widget>();
    const Vec2 place = nuno.Bounds().Centre();
    // Spreading the fingers from 160 to 320 doubles the scale, and the marker under them may move
    // by less than one unit.
    game.Pinch(place, 160, 320);
    EXPECT_NEAR(island.Owner().local.scale.x, 2, 0.01);
    EXPECT_LT(Distance(nuno.Bounds().Centre(), place), 1);
    // Six times the current scale of 2 would be 12, but zooming in stops at 2.5.
    game.Pinch({640, 360}, 100, 600);
    EXPECT_EQ(island.Owner().local.scale.x, 2.5f);

    // Three long swipes push the map far to one side, where it must stop with its corner at the
    // screen's origin instead of showing what lies beyond it.
    for (int swipe = 0; swipe < 3; ++swipe) game.Swipe({200, 100}, {1200, 700});
    EXPECT_LT(island.Bounds().min.Length(), 1);
    // A ninth of 2.5 would be about 0.28, but the scale stops at 1, where the map still covers the
    // 1280 by 720 screen.
    game.Pinch({640, 360}, 900, 100);
    EXPECT_EQ(island.Owner().local.scale.x, 1);
    EXPECT_TRUE(island.Bounds().Grown(1).Contains({0, 0}) && island.Bounds().Grown(1).Contains({1280, 720}));
    EXPECT_FALSE(game.CanTap("Skip"));
}

TEST_F(HomeAndMap, APinchThatBeginsOnALevelOpensNoLevel) {
    OpenMap(game);
    const Vec2 marker = game.Find("Level 3").Get<Widget>()->Bounds().Centre();
    // The first finger stays on the marker and is lifted there, which would be a tap without the
    // second one. The distance grows from about 224 to 342, a factor of 1.5, well above the 1.2
    // checked below.
    const auto first = game.TouchDown(marker), second = game.TouchDown(marker + Vec2{220, 40});
    for (int step = 1; step <= 10; ++step) game.TouchMove(second, marker + Vec2{220 + 12.0f * step, 40});
    game.Lift(first);
    game.Lift(second);
    game.Run(3);
    EXPECT_GT(game.Find("Screens/map").local.scale.x, 1.2f);
    EXPECT_FALSE(game.CanTap("Skip"));
    EXPECT_EQ(ActiveSceneName(), "MapScene");
}

}  // namespace
}  // namespace salita
