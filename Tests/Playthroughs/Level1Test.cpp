/*
 * Plays the first chapter through the screen as a child would: each test opens a scene, types
 * words, walks, flies and taps, then checks where Dude stands, what is shown and what was saved.
 * The fixture supplies the game object, and the steps declared in Level1Steps.h carry a test past
 * the parts it does not examine. Helpers in the unnamed namespace hold checks that several tests
 * share, such as the state after a respawn. Scenes are opened anew for each case of a loop, and
 * the plaza is opened by way of the street.
 */
#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Items/Throwables.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Playthroughs/Level1Steps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/ClassroomFixture.h"
#include "Support/LevelSteps.h"
#include "Ui/Canvas.h"

namespace salita {
namespace {

// These must match the scene names exactly, since they are opened and waited for by name and also
// look up the time spent in each scene.
constexpr char Cove[] = "Level1.2_SirenaCove", Plaza[] = "Level1.3_Manananggal";

// What is typed and the name of the object it brings, kept together because neither can be worked
// out from the other: "ibon" brings "Bird(Clone)".
struct Word {
    const char* typed;
    const char* thing;
};

constexpr Word Bird{"ibon", "Bird(Clone)"}, Wings{"pakpak", "Wings(Clone)"}, Garlic{"bawang", "Garlic(Clone)"};

void Take(Player& game, const Word& word) {
    game.TypeAndTake(word.typed, word.thing);
}

/// By way of the street, which starts the chapter's timer.
void OpenThePlaza(Player& game) {
    game.Open("Level1");
    game.Open(Plaza);
}

// The hits she has taken so far: the number that defeats her less the health she has left, so 0 at
// full health. The boss must be in the open scene, since the pointer is used without a check.
int HerWounds() {
    const auto& boss = *FindFirst<ManananggalBoss>();
    return boss.hitsToDefeat - boss.CurrentHealth();
}

// For use after "Try again". Dude must be active and near the left end again. The coins must be 0,
// so this suits a test that has claimed nothing.
void ExpectAFreshCove(Player& game) {
    game.Run(0.5f);
    EXPECT_TRUE(game.Dude().IsActive());
    EXPECT_LT(game.Feet().x, 5);
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 0);
}

// Shows that a defeat leaves nothing behind, then plays a whole fight to its end. The state is
// checked before anything is typed, as a new item would hide one that had wrongly stayed in his
// hands.
void RespawnAndWin(Player& game) {
    game.Tap("Respawn");
    game.Run(0.5f);
    EXPECT_LT((game.Feet() - Vec2{game.Find("Checkpoint").Position().x, 0}).Length(), 0.1f);
    // A Dude without a parent is attached to no other object, so whatever he rode when he fell no
    // longer carries him.
    EXPECT_EQ(game.Dude().Parent(), nullptr);
    EXPECT_EQ(HerWounds(), 0);
    // The jump tests gravity. After 1.2 seconds his feet must be back at 0, which would fail if
    // flight had outlasted the defeat.
    game.Tap("Jump");
    game.Run(1.2f);
    EXPECT_NEAR(game.Feet().y, 0, 0.1) << "he falls again";
    EXPECT_FALSE(game.CanTap("Drop") || game.CanTap("Throw")) << "nothing has come back to his hands";

    // His hands are empty by now, so the second fight needs a weapon of its own.
    Take(game, Garlic);
    MeetTheManananggal(game);
    BeatTheManananggal(game);
    game.Tap("Claim");
    game.WalkTo("Tricycle");
    game.WaitForScene("ChapterCompleteScene");
}

// Holds after a first run and after a replay alike: five rewards, five coins and one completed
// level. A reward paid twice would raise the coins above 5.
void ExpectLevel1PaidOnce(Player& game) {
    const StudentProgressData saved = StudentAccountDatabase::LoadActiveStudent().value().progress;
    EXPECT_THAT(saved.rewardedLevels, testing::UnorderedElementsAre(1, 1001, 1002, 1003, 1004));
    EXPECT_EQ(saved.coins, 5);
    EXPECT_EQ(saved.completedLevels, std::vector{1});

    // The half second gives the progress time to reach the exported document. The rewards there
    // must come in the same order as the saved ones, although the check above accepts them in any
    // order.
    game.Run(0.5f);
    const std::string path = fmt::format("students/{}/progress/current", Playtest::StudentId);
    const nlohmann::json mirrored = ExportedDocuments(game, path).at(path);
    EXPECT_EQ(mirrored.at("rewardedLevels"), nlohmann::json(saved.rewardedLevels));
    EXPECT_EQ(mirrored.at("coins"), 5);
    EXPECT_EQ(mirrored.at("completedLevels"), nlohmann::json::array({1}));
}

}  // namespace

/// Whether each picture of what Dude carries, at his side, is drawn before the words of the sign nearest him.
void ExpectTheSignReadableOver(Player& game, std::string_view carried) {
    const Object& dude = game.Dude();
    const auto signs = FindAll<WorldCanvas>();
    // A canvas whose parent is not a sign counts as infinitely far away, so any real sign comes
    // before it however close the other one is to Dude.
    const auto nearest = std::ranges::min_element(signs, {}, [&](const WorldCanvas* sign) {
        return sign->Owner().Parent() && sign->Owner().Parent()->name == "Sign"
                   ? Distance(sign->Position(), dude.Position())
                   : INFINITY;
    });
    ASSERT_NE(nearest, signs.end());
    // The layer is compared first and the order within it second, so (1, 9) comes before (2, 0).
    // The smaller pair is drawn earlier and therefore lies behind.
    const auto order = [](const Drawable& picture) { return std::pair(picture.sortingLayer, picture.sortingOrder); };
    std::size_t pictures = 0;
    for (const Drawable* picture : const_cast<Object&>(dude).GetAllInChildren<Drawable>()) {
        if (picture->Owner().name.find(carried) == std::string::npos) continue;
        ++pictures;
        EXPECT_LT(order(*picture), order(**nearest)) << picture->Owner().name;
    }
    // Without this count the test would pass when no picture matched the name, having compared
    // nothing.
    EXPECT_GT(pictures, 0U) << "he carries no " << carried;
}

// The pole is checked against a sign in the street and a bundle of cut herbs against one in the
// cove.
TEST_F(Playthrough, WhatDudeCarriesPassesBehindTheWordsOfASign) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    Take(game, {"panungkit", "Panungkit(Clone)"});
    game.WalkTo("Sign");
    ExpectTheSignReadableOver(game, "Panungkit");

    game.Open(Cove);
    game.WalkTo(13);
    Take(game, {"gunting", "Gunting(Clone)"});
    // The herbs must be cut before the check, which looks for carried pictures with "Herb" in
    // their names.
    CutHerbs(game, {17, 20.6f, 28, 31.5f});
    game.WalkTo(35.4f);
    ExpectTheSignReadableOver(game, "Herb");
}

// Set down anywhere before the tall crag, a trampoline carries a Dude who runs right all the way onto its top.
TEST_F(Playthrough, ABounceAtTheCoveLandsDudeOnTheTallCrag) {
    for (const float from : {50.0f, 51.0f, 52.0f}) {
        SCOPED_TRACE(from);
        game.Open(Cove);
        game.WalkTo(35.8f);
        ClimbALadder(game, 3.9f);
        game.StandAt(from);
        game.Type("trampolin");
        // The finger stays down through the whole bounce and is lifted once Dude stands, so the
        // run to the right decides where he lands.
        const auto finger = game.Hold("Right");
        // He is standing when the trampoline is typed, so the test first waits for him to rise
        // above 3. Waiting for him to stand straight away could end before the bounce had begun.
        game.WaitUntil("the bounce", [&] { return game.Feet().y > 3; });
        game.WaitUntilStanding();
        game.Lift(finger);
        EXPECT_GT(game.Feet().y, 4) << "on the ground at " << game.Feet().x;
    }
}

// Both runs use the same student, so equal totals after each of them show that the replay added
// nothing.
TEST_F(Playthrough, Level1) {
    for (const char* run : {"the first run", "a second run, which pays nothing"}) {
        SCOPED_TRACE(run);
        game.Open("Level1");
        PlayLevel1(game);
        ExpectLevel1PaidOnce(game);
    }
}

// A first player who reads, types and drags as a young child does finishes the chapter within the ten minutes that a
// first play may take, on the game's clock; where the minutes go is printed for whoever tunes the chapter.
TEST_F(Playthrough, AChildFinishesLevel1WithinTenMinutes) {
    // The pace is set before the street opens, so that the first scene is timed from its start.
    game.PlayAtAChildsPace();
    game.Open("Level1");
    PlayLevel1(game);
    game.afterFrame = nullptr;

    // Each label is picked by the numeric value of its kind, so the order here must follow that of
    // the enumerators, and a new kind needs a label too.
    constexpr const char* Kinds[] = {"walking and waiting", "reading", "typing", "reacting", "dragging again"};
    float total = 0;
    for (const char* scene : {"Level1", Cove, Plaza}) {
        const auto& spent = game.TimeSpent().at(scene);
        float sceneTotal = 0;
        std::string line;
        for (const auto& [kind, seconds] : spent) {
            sceneTotal += seconds;
            line += fmt::format("  {} {:.0f} s", Kinds[static_cast<int>(kind)], seconds);
        }
        fmt::print("{}: {:.1f} min.{}\n", scene, sceneTotal / 60, line);
        total += sceneTotal;
    }
    fmt::print("Level 1 at a child's pace: {:.1f} min\n", total / 60);
    // The time is kept in seconds, so ten minutes are 600. The loading between scenes is left out,
    // as the sum takes in the three played scenes.
    EXPECT_LE(total, 10 * 60);
}

// The last piece is in the tall tree, far from her home: she meets Dude on his way to the river instead.
TEST_F(Playthrough, AlingLindaWaitsByTheRiverForTheLastPiece) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.TapObject("Aling Linda");
    game.Tap("Close dialogue");
    // Her place is noted before any laundry is gathered, because she will have moved by the time
    // it is compared.
    const float home = game.Find("Aling Linda").Position().x;
    Take(game, {"panungkit", "Panungkit(Clone)"});
    game.WalkTo(24.2f);
    game.JumpTo(24.4f);
    game.WalkTo(26);
    game.WaitForText("Sinampay: 2/5");
    game.Tap("Drop");
    game.WalkTo(32);
    ClimbALadder(game, 3.9f);
    game.WalkTo(38);
    game.WalkTo(43.5f);
    game.Type("trampolin");
    game.WalkTo(46.4f);
    game.StandAt(54);
    Take(game, Wings);
    game.SteerTo("Laundry in the tall tree");
    game.WaitForText("Hinihintay ka ni Aling Linda sa may ilog.");
    // A distance of more than 40 to the right shows that she has really left home and not just
    // taken a few steps.
    EXPECT_GT(game.Find("Aling Linda").Position().x, home + 40);

    // He first flies to a point above the landing place and then sinks straight down, so that
    // dropping the wings at 0.8 leaves him a short fall.
    game.SteerTo({55.5f, 3});
    game.SteerTo({55.5f, 0.8f});
    game.Tap("Drop");
    game.WalkTo("Aling Linda");
    game.Screenshot("level1/linda-by-the-river");
    ContinueAndClaim(game);
    EXPECT_TRUE(game.Find("Washing").IsActive()) << "the laundry hangs on her line at home";
}

// Both ways of flying are tried, since either gets over the river without a bridge. The crossing
// itself counts, but the gate beyond must stay shut while laundry is missing.
TEST_F(Playthrough, FlyingCrossesTheRiverButDoesNotSkipTheLaundry) {
    for (const Word& word : {Bird, Wings}) {
        SCOPED_TRACE(word.typed);
        game.Open("Level1");
        game.Tap("Close tutorial");
        game.WalkTo(62);
        Take(game, word);
        game.SteerTo({64, 3});
        game.SteerTo({74, 3});
        game.WaitForText("You crossed the river.");
        game.Tap("Close river panel");
        game.WaitForText("May naiwan ka pang sinampay.");
        game.Screenshot(fmt::format("level1/shut-gate-{}", word.typed));

        // With Right held throughout, he tries the gate high up, low down and finally on foot
        // after the drop. He must still be to the left of it.
        const auto finger = game.Hold("Right");
        game.Press("Up", 4);
        game.Press("Down", 4);
        game.Tap("Drop");
        game.Run(1);
        game.Lift(finger);
        EXPECT_LT(game.Feet().x, game.Find("Gate").Position().x);
    }
}

// A rider reaches three places where being on the bird stands in his way, and each must tell him
// what to do. The street is opened again for the third, which needs all the laundry gathered.
TEST_F(Playthrough, ARiderIsToldHowToReachTheLaundryTheCoinAndAlingLinda) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.WalkTo(54);
    Take(game, Bird);
    game.SteerTo("Laundry in the tall tree");
    game.WaitForText("Subukan ang pakpak!");
    game.Screenshot("level1/rider-at-laundry");
    // The counter still stands at 1, so touching the tree's laundry from the bird has not added
    // it.
    EXPECT_TRUE(game.Shows("Sinampay: 1/5"));
    game.SteerTo({20, 8});
    game.SteerTo("Hidden coin");
    game.WaitForText("Hindi makukuha ang barya");
    game.Screenshot("level1/rider-at-coin");
    EXPECT_FALSE(game.CanTap("Claim"));

    game.Open("Level1");
    FetchTheLaundry(game);
    // The laundry step ends in the air with wings on. He comes down to 0.8 before dropping them,
    // which also frees him to take the bird.
    game.SteerTo({4, 0.8f});
    game.Tap("Drop");
    Take(game, Bird);
    game.SteerTo({game.Find("Aling Linda").Position().x, 1.4f});
    game.WaitForText("Bumaba sa ibon sa tabi ni Aling Linda.");
    game.Screenshot("level1/rider-at-linda");
    // Getting off beside her is enough: her thanks follow without another tap on her.
    game.Tap("Drop");
    game.WaitForText("Maraming salamat");
}

TEST_F(Playthrough, LaundryKnockedDownFromTheBirdCountsOnceDudeCarriesIt) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.WalkTo(21);
    Take(game, {"panungkit", "Panungkit(Clone)"});
    Take(game, Bird);
    // The same shirt is followed by reference from the line to the ground, so its position can be
    // read again after it falls.
    const Object& shirt = game.Find("Laundry on the line");
    game.SteerTo({23.6f, 3.4f});
    game.WaitUntil("the shirt to fall", [&] { return shirt.Position().y < 0.6f; });
    // He stops one unit to the left of where the shirt came to rest, which depends on the fall and
    // so is not a fixed number.
    game.SteerTo({shirt.Position().x - 1, 1.4f});
    for (int tap = 0; tap < 2 && game.CanTap("Drop"); ++tap) game.Tap("Drop");  // the pole goes first
    game.Run(1);
    game.Screenshot("level1/laundry-from-the-bird");
    EXPECT_TRUE(game.Shows("Sinampay: 2/5"));
}

// First a dragged key must come back above the water level, then a rider who keeps steering down
// must stay within sight.
TEST_F(Playthrough, TheRiverKeepsNeitherAToolNorARider) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.WalkTo(61);
    const Vec2 river = game.Find("Bridge point").Position();
    game.Type("susi");
    game.Drag("Susi(Clone)", river);
    game.Run(2);
    EXPECT_GT(game.Find("Susi(Clone)").Position().y, 0);

    Take(game, Bird);
    game.SteerTo({river.x, 2});
    game.Press("Down", 4);
    EXPECT_GT(game.Feet().y, -2) << "he has dived out of sight";
}

// The warning is closed before he walks in, and a second after the step he must stand at ground
// level to the left of 66, on the bank he came from.
TEST_F(Playthrough, TheRiverPutsDudeBackOnTheBank) {
    game.Open("Level1");
    game.Tap("Close tutorial");
    game.WalkTo(62);
    game.TapObject("Warning sign");
    game.Screenshot("level1/warning");
    game.Tap("Close warning");
    game.Press("Right", 1.3f);
    game.Run(1);
    EXPECT_NEAR(game.Feet().y, 0, 0.1);
    EXPECT_LT(game.Feet().x, 66);
}

TEST_F(Playthrough, ARiderIsToldToGetOffAtTheStreetsEnd) {
    game.Open("Level1");
    FetchAndDeliverTheLaundry(game);
    CrossTheRiver(game);
    Take(game, Bird);
    game.SteerTo({75, 1.4f});
    game.SteerTo({82.5f, 1.4f});
    game.WaitForText("Bumaba muna sa ibon");
    for (int tap = 0; tap < 2 && game.CanTap("Drop"); ++tap) game.Tap("Drop");  // the pole in his hand goes first
    // The loading scene is waited for by name because the test wants a picture of it before the
    // cove opens.
    game.WaitForScene("LoadingScene");
    game.Run(0.8f);
    game.Screenshot("level1/loading");
    game.WaitForScene(Cove);
}

// The same walk is tried without the potion and with it. "Try again" resets the cove, so the herbs
// have to be gathered a second time.
TEST_F(Playthrough, TheSeaDrownsDudeUntilHeHasDrunk) {
    game.Open(Cove);
    GatherTheHerbs(game);
    game.WalkTo(88);
    game.WaitForText("nalunod si Dude");
    game.Screenshot("level1/drowned");
    game.Tap("Try again");
    ExpectAFreshCove(game);

    GatherTheHerbs(game);
    DrinkThePotion(game);
    game.WaitForText("Ligtas ang potion!");
}

TEST_F(Playthrough, OneHerbTooManyMakesThePotionToxic) {
    game.Open(Cove);
    GatherTheHerbs(game);
    // The step before cuts exactly what the recipe asks for, so a single further cut at 65 is the
    // one too many.
    game.WalkTo(65);
    game.Tap("Cut");
    game.WaitForText("sobra sa resipe");
    game.Screenshot("level1/too-many-herbs");
    DrinkThePotion(game);
    game.WaitForText("mali ang timpla");
    game.Screenshot("level1/toxic");
    game.Tap("Try again");
    ExpectAFreshCove(game);
}

// Four weapons from three stances make twelve fights, each in a newly opened plaza so that she
// starts unhurt.
TEST_F(Playthrough, EachWeaponReachesTheManananggalFromTheGroundALedgeAndTheBird) {
    constexpr Word Weapons[] = {
        Garlic, {"banal na tubig", "Holy water(Clone)"}, {"sibat", "Spear(Clone)"}, {"tirador", "Tirador(Clone)"}};
    // Each stance is taken after the weapon is in hand and the fight has begun. The ground needs
    // no move, so its function is empty.
    const std::pair<const char*, std::function<void()>> stances[] = {
        {"the ground", [] {}},
        {"a ledge", [&] { game.JumpTo(32.6f); }},
        {"the bird",
         [&] {
             Take(game, Bird), game.SteerTo({32, 3});
         }},
    };
    for (const Word& weapon : Weapons) {
        for (const auto& [stance, takeStance] : stances) {
            OpenThePlaza(game);
            Take(game, weapon);
            MeetTheManananggal(game);
            takeStance();
            // This asks whether a weapon can reach her and not how often, so the first wound ends
            // the loop and 20 misses fail the case.
            for (int shot = 0; shot < 20 && HerWounds() == 0; ++shot) {
                // The button's name depends on the weapon, so whichever one is offered is tapped.
                game.Tap(game.CanTap("Shoot") ? "Shoot" : "Throw");
                game.Run(0.4f);
            }
            EXPECT_GT(HerWounds(), 0) << weapon.typed << " from " << stance;
        }
    }
}

// A stone flies level from his hand, lower than garlic or a spear, and she sways up and down meanwhile.
TEST_F(Playthrough, EveryStoneShotAtTheManananggalFromTheGroundHitsHer) {
    constexpr int Shots = 6;  // over a whole rise and fall of her flight
    OpenThePlaza(game);
    Take(game, {"tirador", "Tirador(Clone)"});
    MeetTheManananggal(game);
    // The pause outlasts the flash of the last hit, so each stone arrives after it. With a flash
    // of 0.5 seconds, the shots would be 0.8 seconds apart.
    const float between = FindFirst<ManananggalBoss>()->hitFlashDuration + 0.3f;  // and the stone's flight
    for (int shot = 0; shot < Shots; ++shot) {
        game.Tap("Shoot");
        game.Run(between);
    }
    // The numbers must be equal, so one miss in six fails the test.
    EXPECT_EQ(HerWounds(), Shots);
}

// Unarmed, he cannot win, so the way on must stay shut. He pushes right with wings on, first level
// and then rising, to show that the spell cannot be flown over.
TEST_F(Playthrough, HerSpellKeepsDudeFromTheTricycle) {
    OpenThePlaza(game);
    MeetTheManananggal(game);
    game.WaitForText("Kailangan mo ng panlaban!");
    game.Screenshot("level1/unarmed");
    Take(game, Wings);
    const auto finger = game.Hold("Right");
    game.Run(5);
    game.Screenshot("level1/spell");
    game.Press("Up", 3);
    game.Lift(finger);
    EXPECT_LT(game.Feet().x, game.Find("Spell").Position().x);
}

TEST_F(Playthrough, DudeBeatenInTheAirComesBackAndWins) {
    for (const Word& word : {Bird, Wings}) {
        SCOPED_TRACE(word.typed);
        OpenThePlaza(game);
        Take(game, word);
        MeetTheManananggal(game);
        // He hangs in the air without dodging until she beats him, so the defeat finds him still
        // flying.
        game.SteerTo({31, 4});
        game.WaitForButton("Respawn", 40);
        RespawnAndWin(game);
    }
}

// The timing is the point here: the throw must leave his hand just before the blow that defeats
// him, so that the respawn meets garlic still in flight.
TEST_F(Playthrough, DudeBeatenWithGarlicInFlightComesBackAndWins) {
    OpenThePlaza(game);
    Take(game, Garlic);
    MeetTheManananggal(game);
    game.JumpTo(32.6f);
    game.Tap("Throw");
    game.Run(1);
    // She must be wounded now, or the later check that she has no wounds after the respawn would
    // prove nothing.
    ASSERT_GT(HerWounds(), 0);

    game.WalkTo(27);
    game.WaitUntil(
        "his last point", [&] { return game.Dude().Get<PlayerHealth>()->GetCurrentHealth() == 1; }, 40);
    // He has one point left, so the next bolt ends the fight. Throwing once it is within 2 units
    // puts the garlic in the air as it strikes. There may be no bolt at a given moment, hence the
    // check of the pointer.
    game.WaitUntil("her last attack to come near", [&] {
        const auto* bolt = FindFirst<ManananggalProjectile>();
        return bolt && (bolt->Position() - game.Dude().Position()).Length() < 2;
    });
    game.Tap("Throw");
    game.WaitForButton("Respawn", 1);
    // If the garlic had already landed, the case would not have been tried at all, so the test
    // stops here.
    ASSERT_TRUE(FindFirst<GarlicItem>()->IsInFlight());
    game.Screenshot("level1/defeat");
    RespawnAndWin(game);
}

}  // namespace salita
