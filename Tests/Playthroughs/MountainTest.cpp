/*
 * Plays both mountain stages for time, rewards and saved progress, and then strays from the path
 * to see that it holds: a missing bridge, wrong herbs, mistimed jumps, lost battles and attempts
 * to bounce past a creature. The tests string together the steps of MountainSteps and put their
 * own mistakes in between. Two checks recur after a mishap: ExpectAFreshGarden in the cave and
 * LoseAndRespawn at the summit, which also brings the defeat about by waiting for it.
 */
#include "Classroom/ChapterRunManager.h"
#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Level1/PlantIngredient.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Physics/Collider.h"
#include "Playthroughs/MountainSteps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/LevelSteps.h"

namespace salita {
namespace {

using testing::UnorderedElementsAreArray;

/// Plays a stage twice, and returns the time on its clock.
float PlayTwice(Player& game, const char* scene, const std::function<void(Player&)>& play,
                const std::vector<int>& rewards, const std::vector<int>& chapters) {
    // The same numbers are expected after both runs, with one coin for each reward, so a second
    // payment would show as a coin too many.
    for (const char* run : {"the first run", "a second run, which pays nothing"}) {
        SCOPED_TRACE(run);
        game.Open(scene);
        play(game);
        const StudentProgressData saved = StudentAccountDatabase::LoadActiveStudent().value().progress;
        EXPECT_THAT(saved.rewardedLevels, UnorderedElementsAreArray(rewards));
        EXPECT_EQ(saved.coins, std::ssize(rewards));
        EXPECT_EQ(saved.completedLevels, chapters);
    }
    // Read after both runs, so this is the time of the second one.
    return ChapterRunManager::Instance->LastCompletionTime();
}

float XOf(Player& game, std::string_view name) {
    return game.Find(name).Position().x;
}

/// From the checkpoint, with stones that fly under the Manananggal.
void BeatTheKapreAlone(Player& game) {
    game.TypeAndTake("tirador", "Tirador(Clone)");
    EnterTheBattle(game);
    Beat(game, "Kapre", "Shoot");
    EXPECT_FALSE(game.CanTap("Claim"));
}

void LoseAndRespawn(Player& game) {
    // Dude does nothing to defend himself, so the creatures that are left beat him; the battle
    // must be on when this is called.
    game.WaitForButton("Respawn", 90);
    game.Tap("Respawn");
    // Time enough to lose points if the fight went on: full health after it shows that nobody
    // attacks before the next challenge.
    game.Run(8);
    EXPECT_EQ(game.Dude().Get<PlayerHealth>()->GetCurrentHealth(), 10) << "they wait for the next challenge";
    // A creature that was beaten before the defeat must be back as well, whole again and, for the
    // Kapre, solid.
    EXPECT_THAT(FindAll<Boss>(), testing::SizeIs(2));
    for (const Boss* boss : FindAll<Boss>()) EXPECT_EQ(boss->CurrentHealth(), boss->hitsToDefeat);
    EXPECT_TRUE(game.Find("Kapre").Get<Collider>()->IsEnabled());
    EXPECT_TRUE(IsShown(&game.Find("Barrier")));
}

/// Dude is back at the garden's start, with every herb grown again and nothing in his hands.
void ExpectAFreshGarden(Player& game) {
    game.WaitUntilStanding();
    // The checkpoint sits 0.8 above the ground where his feet belong.
    EXPECT_LT(Distance(game.Feet(), game.Find("Garden checkpoint").Position() - Vec2{0, 0.8f}), 0.2f);
    // Eleven is the whole garden; BrewThePotion cuts eight of them.
    EXPECT_THAT(FindAll<PlantIngredient>(), testing::SizeIs(11));
    // Counts plants, not tools: the scissors stay with him through a restart.
    EXPECT_EQ(game.Dude().Get<PlayerInventory>()->GetTotalPlants(), 0);
    EXPECT_FALSE(FindByName("Potion(Clone)"));
}

// The stages share a leaderboard, so neither may be much the quicker.
constexpr float StageSeconds = 75, Leeway = 8;

TEST_F(Playthrough, Level4) {
    const auto playAndSeeTheWayOn = [](Player& game) {
        PlayLevel4(game);
        game.Screenshot("mountain/cave-complete");
        EXPECT_TRUE(game.Shows("Cave complete") && game.Shows("Chapter 4 goes on at the summit."));
        EXPECT_FALSE(game.Shows("Chapter complete")) << "the chapter is not, and the map marks none";
    };
    // The stage pays two rewards but completes no chapter, and its clock must read between 67 and
    // 83 seconds.
    EXPECT_NEAR(PlayTwice(game, "Level4", playAndSeeTheWayOn, {4003, 4004}, {}), StageSeconds, Leeway);
}

// Up the ladder at the first cliff and over the stones by jumping, missing some, as the signs say.
TEST_F(Playthrough, Level5) {
    std::string falls;
    // The seed lives in the closure that PlayTwice calls for both runs, so the first run uses 1
    // and the second 2, and their falls may differ.
    const auto playAsAChild = [&, seed = 1u](Player& game) mutable {
        const std::size_t fallen = PlayLevel5AsAChild(game, seed++).size();
        falls += fmt::format("{}{}", falls.empty() ? "" : " and ", fallen);
    };
    const float seconds = PlayTwice(game, "Level5", playAsAChild, {5003}, {4});
    EXPECT_NEAR(seconds, StageSeconds, Leeway);
    fmt::print("Level 5 as a child: {} falls on the stones in two runs, {:.0f} s on the clock\n", falls, seconds);
}

TEST_F(Playthrough, NothingGetsPastTheBouldersOrTheRiver) {
    game.Open("Level4");
    game.WalkTo("Lolo");
    HearOut(game);
    game.Type("pakpak");
    EXPECT_TRUE(game.Shows("Hindi ako makalilipad dito.")) << "flying would make this stage much the quicker";
    game.Screenshot("mountain/no-flying");
    game.Type("malaking trampolin");
    EXPECT_LT(game.Charge(4).x, 16);

    // Opened afresh, so that the trampoline does not help with the rest.
    game.Open("Level4");
    game.WalkTo("Lolo");
    HearOut(game);
    game.WalkTo(11);
    BreakTheBoulders(game);
    game.WalkTo(42);
    // There is no bridge yet, so he falls on the way and ends near 46 instead of 48.
    game.StandAt(48);
    EXPECT_NEAR(game.Feet().x, 46, 1) << "a fall puts him back on the bank";

    ClimbToTheGarden(game);
    game.WalkTo(84);
    game.TypeAndTake("gunting", "Gunting(Clone)");
    // One herb is far from the eight he needs: at 118 he is warned, and in the river he drowns.
    game.WalkTo(98);
    game.WaitUntilStanding();
    game.Tap("Cut");
    game.WalkTo(118);
    EXPECT_TRUE(game.Shows("Kulang pa ang dala mo!"));
    game.Screenshot("mountain/too-few-herbs");
    game.WalkTo(132.3f);
    game.WaitForText("nalunod");
    game.Screenshot("mountain/drowned");
    game.Tap("Try again");
    ExpectAFreshGarden(game);
}

TEST_F(Playthrough, ASlipInTheCaveCostsOnlyTheGardenAndTheRiver) {
    game.Open("Level4");
    game.WalkTo("Lolo");
    HearOut(game);
    game.StandAt(11);
    BreakTheBoulders(game);
    ClimbToTheGarden(game);

    game.StandAt(84);
    game.TypeAndTake("gunting", "Gunting(Clone)");
    // 93.6 is one of the spots that BrewThePotion cuts, 104.8 is not, and the second cut is
    // already one too many.
    CutHerbs(game, {93.6f, 104.8f});
    game.WaitForText("sobra sa resipe");
    game.Screenshot("mountain/too-many-herbs");
    game.Tap("Magsimula muli");
    ExpectAFreshGarden(game);

    CutHerbs(game, {90.2f});
    game.StandAt(117);
    game.WalkTo("Cauldron");
    game.Run(1.5f);
    game.Tap("Jump");
    game.WaitForText("mali ang timpla");
    game.Tap("Try again");
    ExpectAFreshGarden(game);

    // BrewThePotion types its own scissors, so the old pair goes first.
    game.Tap("Drop");
    BrewThePotion(game);
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 2) << "the hidden coin and the potion";
}

// Nuno says to climb, and the sign to bounce or climb; the next says to jump from stone to stone.
TEST_F(Playthrough, EachWayThatTheSignsNameLeadsUpTheMountain) {
    const auto climbALadderAt = [&](float x, bool jumps) {
        game.StandAt(17.6f);
        game.Type("hagdan");
        game.Drag("Stairs(Clone)", Vec2{x, -5});
        game.WalkTo(game.Newest("Stairs(Clone)").Position().x);
        game.Press("Up", 2);
        game.WaitUntilStanding();
        if (jumps) return game.JumpTo(23);
        game.StandAt(23);
    };
    const std::pair<const char*, std::function<void()>> cliffWays[] = {
        {"a ladder against the cliff", [&] { ClimbTheCliff(game); }},
        {"a ladder a little short of the cliff", [&] { climbALadderAt(19.6f, false); }},
        {"a ladder a step from the cliff, and a jump off its top", [&] { climbALadderAt(18.9f, true); }},
        {"a trampoline",
         [&] {
             game.StandAt(17.4f);
             BounceTo(game, 24);
         }},
    };
    for (const auto& [way, climb] : cliffWays) {
        SCOPED_TRACE(way);
        // Each way starts in a fresh scene, or the ladder of the last one could help.
        game.Open("Level5");
        game.WalkTo("Nuno");
        HearOut(game);
        climb();
        EXPECT_NEAR(game.Feet().y, -3.4f, 0.05f) << "on the ridge";
    }

    // Goes on from the last way, with Dude on the ridge; the bridge is left where it appears,
    // without a drag to a point.
    game.StandAt(28.4f);
    game.Type("tulay");
    game.Press("Right", 0.8f);
    EXPECT_GT(game.Feet().x, 31);
    EXPECT_NEAR(game.Feet().y, -3.3f, 0.05f) << "on the bridge as it lies, over the first gap and the first stone";
    game.Screenshot("mountain/bridge-on-the-stones");
}

// A child who jumps from a run-up that it guesses, at times too early or too late, crosses in a few tries, and each
// fall costs it one jump.
TEST_F(Playthrough, AChildCrossesTheSteppingStonesByJumping) {
    std::string tally;
    game.afterFrame = [&, isTaken = false]() mutable {
        // Runs after each frame, when there may be no Dude yet, so it asks for him before it reads
        // his feet. The picture is taken once in all ten crossings, when he is past the second
        // brink at 33.85 and at least 0.8 above the ridge.
        if (isTaken || !FindByName("Dude") || game.Feet().x < 34 || game.Feet().y < -2.6f) return;
        isTaken = true;
        game.Screenshot("mountain/stones");  // over the second gap
    };
    for (const unsigned seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        game.Open("Level5");
        game.WalkTo("Nuno");
        HearOut(game);
        ClimbTheCliff(game);
        std::minstd_rand dice(seed);
        const std::vector<float> setBacks = JumpTheStones(game, dice);
        EXPECT_LE(setBacks.size(), 4);
        // The brinks lie 4.85 apart, so less than 4 means that no fall cost him a stone already
        // won.
        for (const float setBack : setBacks) EXPECT_LT(setBack, 4) << "back to the stone that he jumped from";
        tally += fmt::format("{}{}", tally.empty() ? "" : ", ", setBacks.size());
    }
    game.afterFrame = nullptr;
    fmt::print("Falls on the stepping stones, in ten crossings: {}\n", tally);
}

TEST_F(Playthrough, TheSummitIsWonAfterDefeatsWhoeverHadFallen) {
    game.Open("Level5");
    ClimbTheMountain(game);
    FaceBothCreatures(game);
    LoseAndRespawn(game);

    FaceBothCreatures(game);
    Beat(game, "Manananggal", "Throw");
    EXPECT_FALSE(game.CanTap("Claim"));
    LoseAndRespawn(game);

    BeatTheKapreAlone(game);
    game.WalkTo(88);
    game.Screenshot("mountain/kapre-fallen");
    LoseAndRespawn(game);
    EXPECT_FALSE(StudentAccountDatabase::HasCompletedLevel(4));

    FaceBothCreatures(game);
    WinTheSummit(game);
    EXPECT_TRUE(StudentAccountDatabase::HasCompletedLevel(4));
}

TEST_F(Playthrough, EitherCreatureAloneBarsTheWayToTheFlag) {
    const auto expectNoWayPast = [&](float x) {
        game.Type("malaking hagdan");
        game.WalkTo(game.Feet().x - 0.6f);
        const Vec2 ladder = game.Newest("Stairs(Clone)").Position();
        game.Type("trampolin");
        game.Drag("Trampoline(Clone)", ladder + Vec2{0, 2.6f});
        game.WalkTo(ladder.x);
        game.ClimbTo(ladder.y + 2.9f);
        game.WaitUntilStanding();
        game.Tap("Jump");
        // Without this height the charge would prove nothing about the way over the top.
        game.WaitUntil("a bounce off the ladder's top", [&] { return game.Feet().y > 13; });
        EXPECT_LT(game.Charge(3).x, x);
    };
    game.Open("Level5");
    ClimbTheMountain(game);
    FaceBothCreatures(game);
    Beat(game, "Manananggal", "Throw");
    game.StandAt(82);
    expectNoWayPast(XOf(game, "Kapre"));
    // Brings the beaten creature back, so that the second half can begin with the Kapre instead.
    LoseAndRespawn(game);

    BeatTheKapreAlone(game);
    game.WalkTo(94);
    const Boss& manananggal = *game.Find("Manananggal").Get<Boss>();
    const int health = manananggal.CurrentHealth();
    game.Tap("Shoot");
    game.Run(0.5f);
    game.Screenshot("mountain/barrier");
    EXPECT_EQ(manananggal.CurrentHealth(), health) << "a stone through the barrier does not hurt her";
    expectNoWayPast(XOf(game, "Barrier"));
}

}  // namespace
}  // namespace salita
