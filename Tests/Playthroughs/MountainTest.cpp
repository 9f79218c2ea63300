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
float PlayTwice(Player& game, const char* scene, void (*play)(Player&), const std::vector<int>& rewards,
                const std::vector<int>& chapters) {
    for (const char* run : {"the first run", "a second run, which pays nothing"}) {
        SCOPED_TRACE(run);
        game.Open(scene);
        play(game);
        const StudentProgressData saved = StudentAccountDatabase::LoadActiveStudent().value().progress;
        EXPECT_THAT(saved.rewardedLevels, UnorderedElementsAreArray(rewards));
        EXPECT_EQ(saved.coins, std::ssize(rewards));
        EXPECT_EQ(saved.completedLevels, chapters);
    }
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
    game.WaitForButton("Respawn", 90);
    game.Tap("Respawn");
    game.Run(8);
    EXPECT_EQ(game.Dude().Get<PlayerHealth>()->GetCurrentHealth(), 10) << "they wait for the next challenge";
    EXPECT_THAT(FindAll<Boss>(), testing::SizeIs(2));
    for (const Boss* boss : FindAll<Boss>()) EXPECT_EQ(boss->CurrentHealth(), boss->hitsToDefeat);
    EXPECT_TRUE(game.Find("Kapre").Get<Collider>()->IsEnabled());
    EXPECT_TRUE(IsShown(&game.Find("Barrier")));
}

/// Dude is back at the garden's start, with every herb grown again and nothing in his hands.
void ExpectAFreshGarden(Player& game) {
    game.WaitUntilStanding();
    EXPECT_LT(Distance(game.Feet(), game.Find("Garden checkpoint").Position() - Vec2{0, 0.8f}), 0.2f);
    EXPECT_THAT(FindAll<PlantIngredient>(), testing::SizeIs(11));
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
    EXPECT_NEAR(PlayTwice(game, "Level4", playAndSeeTheWayOn, {4003, 4004}, {}), StageSeconds, Leeway);
}

TEST_F(Playthrough, Level5) {
    EXPECT_NEAR(PlayTwice(game, "Level5", PlayLevel5, {5003}, {4}), StageSeconds, Leeway);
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

    game.Open("Level4");
    game.WalkTo("Lolo");
    HearOut(game);
    game.WalkTo(11);
    BreakTheBoulders(game);
    game.WalkTo(42);
    game.StandAt(48);
    EXPECT_NEAR(game.Feet().x, 46, 1) << "a fall puts him back on the bank";

    ClimbToTheGarden(game);
    game.WalkTo(84);
    game.TypeAndTake("gunting", "Gunting(Clone)");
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

    game.Tap("Drop");
    BrewThePotion(game);
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 2) << "the hidden coin and the potion";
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
        game.WaitUntil("a bounce off the ladder's top", [&] { return game.Feet().y > 13; });
        EXPECT_LT(game.Charge(3).x, x);
    };
    game.Open("Level5");
    ClimbTheMountain(game);
    FaceBothCreatures(game);
    Beat(game, "Manananggal", "Throw");
    game.StandAt(82);
    expectNoWayPast(XOf(game, "Kapre"));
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
