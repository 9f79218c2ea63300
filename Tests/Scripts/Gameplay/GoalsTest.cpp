/*
 * Plays the yard level up to its rewards and endings, and checks what the player is offered, what
 * is paid and what is saved. A test furnishes its level in the callback it hands to Open, then
 * acts through the game's buttons, typing and walking, or calls the manager directly. Results are
 * read from the screen, the log and the active student's saved progress. That progress outlives a
 * level, so tests that open a second level use it to show that nothing is paid twice.
 */
#include "Classroom/ChapterRunManager.h"
#include "Gameplay/Exits/LevelEnds.h"
#include "Gameplay/Level1/NPCInteract.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Level1/RiverZones.h"
#include "Gameplay/Level1/Sirena.h"
#include "Gameplay/Level3/Level2Lock.h"
#include "Kits/Folklore/Potions.h"
#include "Storage/Preferences.h"
#include "StudentSystem/PreferenceKeys.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Yard.h"

namespace salita {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Loads the account again on each call, so a check sees what was saved last and not an old copy.
// The loaded student is dereferenced without a check, so one must be active; the tests that clear
// the student don't call this.
StudentProgressData Progress() {
    return StudentAccountDatabase::LoadActiveStudent()->progress;
}

// A strip one unit wide and three high, standing on y = 0 with x at its middle: Column(20) runs
// from 19.5 to 20.5. Dude has to pass through it when he walks along the ground from one side to
// the other.
Rect Column(float x) {
    return {{x - 0.5f, 0}, {x + 0.5f, 3}};
}

class Goals : public Yard {
protected:
    /// Brings every reward about at once, each with an amount of its own.
    void EarnEverything() {
        // The amounts differ so that the text of an offer tells which reward it belongs to. The
        // level's own coin is left as it is and shows up as the offer of 1. With one required
        // lock, a single unlocking is enough to solve the level.
        Open([](Level& yard) {
            yard.manager.requiredLocks = 1;
            yard.manager.potionRewardCoins = 2;
            yard.manager.hiddenCoinRewardCoins = 3;
            yard.manager.bossRewardCoins = 4;
            auto& tricycle = AddZone(yard, "Tricycle", Column(20)).Add<TricycleExit>();
            // The icon is the sign that the exit is open: it can't be found while claims are
            // waiting, and ClaimInTurn expects to find it after the last one.
            tricycle.promptIcon = yard.scene.Add("Tricycle's icon");
            yard.manager.tricycleExit = tricycle;
        });
        // These follow one another with no claim in between, so the rewards have to wait for each
        // other. The lock comes first here, yet its coin is offered last, after the potion, the
        // hidden coin and the boss.
        Manager().OnLockUnlocked();
        Manager().OnPotionSuccess();
        Manager().OnHiddenCoinCollected();
        Manager().OnFinalBossDefeated();
        Manager().OnContinueButtonPressed();
    }

    // Each offer must be on screen before its claim is tapped, so a wrong order fails at the
    // amount concerned. An empty list checks just the end state: nothing left to claim and the
    // exit open.
    void ClaimInTurn(std::initializer_list<int> offers) {
        for (const int coins : offers) {
            EXPECT_TRUE(game.Shows(fmt::format("Claim your reward: +{} coin", coins))) << coins;
            game.Tap("Claim");
        }
        EXPECT_FALSE(game.CanTap("Claim"));
        EXPECT_TRUE(FindByName("Tricycle's icon"));
    }
};

TEST_F(Goals, WaitingRewardsAreOfferedInTurnAndPaidOncePerStudent) {
    EarnEverything();
    EXPECT_FALSE(FindByName("Tricycle's icon"));
    ClaimInTurn({2, 3, 4, 1});
    // The ids stand in the order of claiming: 1004 for the potion, 1003 for the hidden coin, 1002
    // for the boss and 1 for the level itself. Only the last of them also counts as a completed
    // level.
    EXPECT_THAT(Progress().rewardedLevels, ElementsAre(1004, 1003, 1002, 1));
    EXPECT_THAT(Progress().completedLevels, ElementsAre(1));

    EarnEverything();  // the boss's claim ends the level again, but nothing paid before is offered
    EXPECT_TRUE(game.Shows("Reward already claimed for this level."));
    EXPECT_FALSE(game.Shows("+4 coin"));
    game.Tap("Claim");
    ClaimInTurn({});
    // 2 + 3 + 4 + 1 from the first round; the second round adds neither coins nor a coin sound.
    EXPECT_EQ(level->hud.coins.text, "10");
    EXPECT_EQ(std::ranges::count(game.Sounds(), "coin"), 4);
}

TEST_F(Goals, WithoutAStudentNothingIsPaidButTheLevelGoesOn) {
    StudentAccountDatabase::SetActiveStudent("");
    EarnEverything();
    // The offers and their order are the same as with a student, and the exit still opens; only
    // the coin counter stays where it was.
    ClaimInTurn({2, 3, 4, 1});
    EXPECT_EQ(level->hud.coins.text, "0");
}

TEST_F(Goals, TheRiverPaysAtTheFirstCrossingEvenByABirdAlone) {
    // The same student crosses twice, in two freshly opened levels. The first pass gets the coin
    // and the total, the second just the praise.
    for (const char* line :
         {"Success! You crossed the river.\n+1 coin\nTotal Coins: 1", "Success! You crossed the river."}) {
        Open([](Level& yard) {
            AddZone(yard, "Far bank", Column(16)).Add<RiverGoalZone>().puzzleManager = yard.manager;
            yard.manager.riverSuccessText = AddBanner(yard.hud.canvas, "River");
        });
        game.Type("ibon");
        // The bird reaches the bank before Dude does. If his own arrival counted as another
        // crossing, the first pass would end with the text that has no coin in it.
        game.Drag("Bird(Clone)", "Far bank");
        game.WalkTo("Far bank");
        EXPECT_EQ(Manager().riverSuccessText->text, line);
    }
}

TEST_F(Goals, AlingLindaTakesTheLaundryOnlyWhenItIsComplete) {
    Open([](Level& yard) { yard.manager.sinampayCounterText = AddCounter(yard.hud.canvas, "Laundry", "star"); });
    // Four pieces are one short of the five wanted, so this delivery must not bring up Continue.
    for (int piece = 0; piece < 4; ++piece) Manager().CollectSinampay();
    Manager().DeliverSinampayToLinda(&Hands());
    EXPECT_FALSE(game.CanTap("Continue"));

    // Six pieces have now been collected in all, but the counter stops at 5/5.
    for (int piece = 0; piece < 2; ++piece) Manager().CollectSinampay();
    EXPECT_EQ(Manager().sinampayCounterText->text, "Sinampay: 5/5");
    Manager().DeliverSinampayToLinda(&Hands());
    game.Tap("Continue");
    // A repeated delivery between Continue and Claim must not start the ending over; the checks
    // below find no new Continue and a single reward.
    Manager().DeliverSinampayToLinda(&Hands());
    game.Tap("Claim");
    EXPECT_FALSE(game.CanTap("Continue"));
    EXPECT_THAT(Progress().rewardedLevels, ElementsAre(1));
}

TEST_F(Goals, ATapReachesAlingLindaUnlessAButtonOrAThingIsInFront) {
    Open([](Level& yard) {
        // The zone is large enough to lie behind both the Up button and the garlic, so the first
        // two taps could reach her if nothing held them back. The point {7, 3} is inside it with
        // nothing in front.
        auto& linda = AddZone(yard, "Aling Linda", {{0, -3}, {16, 4}}).Add<NPCInteract>();
        linda.puzzleManager = yard.manager;
        linda.mainCamera = yard.camera.Get<Camera>();
    });
    game.Type("bawang");
    game.Tap("Up");
    game.TapObject("Garlic(Clone)");
    EXPECT_EQ(game.log.Count("Aling Linda clicked/tapped"), 0);
    game.TapAt(OnScreen({7, 3}));
    EXPECT_EQ(game.log.Count("Aling Linda clicked/tapped"), 1);
}

TEST_F(Goals, EachPadlockUsesUpAKeyAndTheLastOneSolvesTheLevel) {
    Open([](Level& yard) {
        yard.manager.requiredLocks = 2;
        for (const float x : {15.0f, 20.0f}) AddZone(yard, "Padlock", Column(x)).Add<Level2Lock>();
    });
    for (const float x : {15.0f, 20.0f}) {
        game.TypeAndTake("susi", "Susi(Clone)");
        // Holding the key is not enough; the button appears only at a padlock.
        EXPECT_FALSE(game.CanTap("Unlock"));
        game.WalkTo(x);
        game.Tap("Unlock");
        // The key is gone from the scene and not merely dropped, so the second padlock needs a
        // newly typed one.
        EXPECT_FALSE(FindByName("Susi(Clone)") || game.CanTap("Unlock") || game.CanTap("Drop"));
    }
    EXPECT_TRUE(game.Shows("Nabuksan mo na ang lahat ng kandado!"));
}

/// Sirena wants one herb of the first kind and one of the second; a third grows beside them.
class Potions : public Yard {
protected:
    static constexpr float SirenaX = 24, WaterX = 30;

    Potions() {
        Open([](Level& yard) {
            AddHerb(yard, PlantType::Type1, {12, 0});
            AddHerb(yard, PlantType::Type2, {16, 0});
            // The spare herb. Cutting all three brings two of the second kind where one is wanted,
            // which spoils the potion.
            AddHerb(yard, PlantType::Type2, {20, 0});
            Object& sirena = AddSirena(yard, {SirenaX, 0}, {1, 1, 0, 0});
            sirena.Get<Sirena>()->potionSpawnPoint = sirena;  // so that he stands in it while it settles
            AddZone(yard, "Deep water", Column(WaterX)).Add<WaterHazard>().gameOverPanel =
                AddGameOverPanel(yard, "Drowned", "Icons/heart", "Nalunod");
        });
    }

    // Cuts the herbs in the order given and ends at Sirena, so a test can choose both the mixture
    // and its order.
    void BringHerbs(std::initializer_list<float> places) {
        game.TypeAndTake("gunting", "Gunting(Clone)");
        for (const float x : places) {
            game.WalkTo(x);
            game.Tap("Cut");
            game.Tap("Cut");
        }
        game.WalkTo(SirenaX);
    }
};

TEST_F(Potions, TheRightOneIsDrunkOnceItHasSettledAndLetsHimIntoTheWater) {
    game.WalkTo(SirenaX);
    EXPECT_FALSE(FindByName("Potion(Clone)"));

    // The second kind is cut first, to show that the order doesn't matter. The plant still
    // standing afterwards is the one at x = 20.
    BringHerbs({16, 12});
    EXPECT_EQ(FindAll<PlantIngredient>().size(), 1);
    // Continue must not be offered on arrival, since the potion has yet to settle.
    EXPECT_FALSE(game.CanTap("Continue"));
    game.Tap("Continue");
    game.Tap("Claim");
    game.WalkTo(WaterX + 2);

    // The water ends at 30.5, so feet beyond 31 have come out on the far side.
    EXPECT_GT(game.Feet().x, WaterX + 1);
    EXPECT_THAT(Progress().rewardedLevels, ElementsAre(1004));
}

TEST_F(Potions, OneHerbTooManyPoisonsHimAndWithoutAnyHeDrowns) {
    BringHerbs({12, 16, 20});
    game.WaitForText("mali ang timpla");
    EXPECT_FALSE(game.Dude().IsActive());

    game.Tap("Try again");
    // After the retry he goes straight to the water without having drunk anything.
    game.WalkTo(WaterX + 2);
    EXPECT_TRUE(game.Shows("Nalunod"));
    EXPECT_THAT(Progress().rewardedLevels, IsEmpty());
}

class LevelEnds : public Yard {
protected:
    // Opens a level that has one ending of the given type at x = 15. Chapter 0 stands for a level
    // without a timer.
    template <class End>
    End& OpenWith(int chapter) {
        // The endings load this scene by name, so it has to exist, even if empty, before one of
        // them fires.
        game.Build([](Scene&) {}, "ChapterCompleteScene");
        Open([chapter](Level& yard) {
            AddZone(yard, "End", Column(15)).Add<End>();
            if (chapter != 0) yard.scene.Add("Timer").Add<ChapterRunManager>().chapterNumber = chapter;
        });
        // Set before the ending is reached, so that WalkIn can tell whether the ending removed it:
        // chapter 1 does, the others leave it.
        Preferences::Current().SetInt(PreferenceKey::OpenQuizAfterLevel, 1);
        return *FindFirst<End>();
    }

    void WalkIn(int chapter) {
        game.Frame(90);  // as long as a chapter's course takes
        game.WalkTo(17);
        EXPECT_EQ(ActiveSceneName(), "ChapterCompleteScene");
        EXPECT_EQ(Progress().completedLevels.back(), chapter);
        EXPECT_EQ(ChapterRunManager::Instance->LastCompletedChapter(), chapter);
        EXPECT_EQ(Preferences::Current().HasKey(PreferenceKey::OpenQuizAfterLevel), chapter != 1);
    }
};

TEST_F(LevelEnds, EachRecordsItsChapterAndStopsTheTimer) {
    auto& tricycle = OpenWith<TricycleExit>(1);
    // Passing through the tricycle in both directions does nothing until travel is enabled.
    game.WalkTo(17);
    game.WalkTo(Start);
    EXPECT_THAT(Progress().completedLevels, IsEmpty());
    tricycle.EnableTravel(true);
    WalkIn(1);

    OpenWith<Level2ChapterEndTrigger>(2);
    WalkIn(2);
    OpenWith<Level3ChapterEndTrigger>(3);
    // He arrives on a bird with a tool in hand, and the ending must still fire just once, as the
    // log count shows.
    game.TypeAndTake("panungkit", "Panungkit(Clone)");
    game.TypeAndTake("ibon", "Bird(Clone)");
    WalkIn(3);
    EXPECT_EQ(game.log.Count("Level 3 ended. Loading ChapterCompleteScene"), 1);
    // The chapter recorded must still be 4, whatever this field says.
    OpenWith<Level4ChapterEndTrigger>(4).completedLevelNumber = 42;
    WalkIn(4);
}

TEST_F(LevelEnds, WithoutAStudentOrATimerTheResultStillOpens) {
    game.log.Expect("Level 3 progress was not saved: ");
    game.log.Expect("ChapterRunManager was not found.");
    StudentAccountDatabase::SetActiveStudent("");
    auto& end = OpenWith<Level3ChapterEndTrigger>(0);
    // Ending the level must set time going again, or the result scene would open frozen.
    Time::SetScale(0);
    end.EndLevel();
    game.Frame();

    EXPECT_EQ(ActiveSceneName(), "ChapterCompleteScene");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace salita
