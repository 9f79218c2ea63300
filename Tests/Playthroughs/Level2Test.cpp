/*
 * Checks the second chapter: a whole run with its rewards and time, a defeat by wrong sorting,
 * tools dragged to the edges of the view, and exits that must stay shut. The tests drive the game
 * with the steps from Level2Steps.h and then read the saved progress, Dude's health or his
 * position. Those that need one scene open it directly and, through Enter, get past its opening
 * talk.
 */
#include "Classroom/ChapterRunManager.h"
#include "Engine/Time.h"
#include "Gameplay/Items/PanungkitTool.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Graphics/Camera.h"
#include "Playthroughs/Level2Steps.h"
#include "StudentSystem/StudentAccountDatabase.h"
#include "Support/LevelSteps.h"

namespace salita {
namespace {

constexpr char Village[] = "Level2", Backyard[] = "Level2.1_FelyBackyard", Forest[] = "Level2.2_BaldForest",
               Mound[] = "Level2.3_NunoMound";

TEST_F(Playthrough, Level2) {
    game.Open(Village);
    // Real time is taken right after the village opens, as the chapter's own clock is compared
    // with it at the end. The 1.5 seconds of tolerance cover the gap between the two.
    const double start = Time::RealNow();
    PlayLevel2(game);

    const StudentProgressData progress = StudentAccountDatabase::LoadActiveStudent()->progress;
    // The rewards must appear in this order, one coin for each, which makes the 3 coins below.
    EXPECT_THAT(progress.rewardedLevels, testing::ElementsAre(2101, 2102, 2203));
    EXPECT_THAT(progress.completedLevels, testing::ElementsAre(2));
    EXPECT_EQ(progress.coins, 3);
    EXPECT_EQ(ChapterRunManager::Instance->LastCompletedChapter(), 2);
    EXPECT_NEAR(ChapterRunManager::Instance->LastCompletionTime(), Time::RealNow() - start, 1.5);
}

TEST_F(Playthrough, WrongBinsDefeatDudeAndTheBackyardStartsOver) {
    // The reward is claimed beforehand, so clearing the backyard later must not pay again and the
    // coins stay at 1.
    StudentAccountDatabase::ClaimLevelReward(2101, 1);  // a replay
    game.Open(Backyard);
    game.Tap("Close request");
    game.TypeAndTake("walis", "Broom(Clone)");
    game.WalkTo("Tinik ng isda");
    PutInBin(game, TrashCategory::Biodegradable);
    game.WalkTo("Bote");

    const PlayerHealth& health = *game.Dude().Get<PlayerHealth>();
    // One piece has gone into its right bin, so the defeat below also has to undo progress. The
    // bottle now goes into a wrong bin for the first mistake.
    PutInBin(game, TrashCategory::NonBiodegradable);
    game.Tap("Itapon");
    EXPECT_EQ(health.GetCurrentHealth(), 9) << "two quick presses are one mistake";
    game.Run(0.2f);
    game.Screenshot("level2/wrong-bin");
    // The second between presses makes each of them count as a mistake of its own. The health is 9
    // after the first, so the tenth brings it to 0.
    for (int mistake = 2; mistake <= 10; ++mistake) {
        game.Run(1);
        game.Tap("Itapon");
    }
    game.Run(1);
    game.Screenshot("level2/defeat");
    game.Tap("Respawn");

    game.WaitForText("10 / 10");
    game.Screenshot("level2/respawned");
    EXPECT_TRUE(game.Shows("Basura: 0/9"));
    // Neither button may remain, which shows that the broom and its trash are gone from his hands.
    EXPECT_FALSE(game.CanTap("Itapon") || game.CanTap("Drop"));
    game.Run(1);
    game.TypeAndTake("walis", "Broom(Clone)");
    SortTheTrash(game);
    game.WaitForText("Nakuha mo na ang reward para sa gawaing ito.");
    game.Screenshot("level2/trash-done-again");
    game.Tap("Continue");
    game.WalkTo("Exit");
    game.WaitForScene(Forest);
    EXPECT_EQ(StudentAccountDatabase::GetActiveStudentCoins(), 1);
}

/// Opens a scene of level 2 and gets past whoever speaks at its start. Lolo is left waiting, since his story opens
/// the way.
void Enter(Player& game, std::string_view scene) {
    game.Open(scene);
    if (scene == Village) return;
    if (scene == Backyard) return game.Tap("Close request");
    game.WalkTo("Nuno");
    HearOut(game);
}

TEST_F(Playthrough, AToolDraggedToAnyCornerCanBeFetched) {
    struct Place {
        const char* scene;
        float x;
    };
    // He first lets go of it while pressed against a gate, a cliff or a rock, or in the village, short of Lolo.
    for (const auto& [scene, x] : {Place{Village, 12}, Place{Backyard, 53}, Place{Forest, 40}, Place{Mound, 24.8f}}) {
        // The points are fractions of the view, with 0 and 1 at its edges, and the last lies
        // inside it. Four scenes with five points each make twenty cases.
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0.9f, 0.3f}}) {
            SCOPED_TRACE(testing::Message() << scene << " " << corner.x << " " << corner.y);
            Enter(game, scene);
            game.WalkTo(x);
            game.TypeAndTake("palakol", "Axe(Clone)");
            const auto pressing = game.Hold("Right");
            game.Run(1);
            game.Tap("Drop");
            game.Lift(pressing);
            game.Run(0.5f);
            // The view is shrunk by 2 on each side before the point is taken, so the finger stays
            // on the screen even at a corner.
            game.Drag("Axe(Clone)", Camera::Main()->ScreenToWorld(Screen::Current().Canvas().Grown(-2).At(corner)));
            game.Run(2);

            const PanungkitTool& axe = *game.Find("Axe(Clone)").Get<PanungkitTool>();
            // A tool lying to the left of where he stopped can be walked to, as he has just come
            // that way. Anywhere else it is dragged to him. The second check matters because
            // walking up to it may already have put it in his hand.
            if (!axe.IsHeld() && axe.Position().x < x) game.WalkTo("Axe(Clone)");
            if (!axe.IsHeld()) game.Drag("Axe(Clone)", game.Dude().Position());
            EXPECT_TRUE(axe.IsHeld());
        }
    }
}

TEST_F(Playthrough, NoWayOutOfLevel2OpensEarly) {
    // Holds two directions at once for 14 seconds, long enough to cross and slide along a barrier
    // in search of a gap.
    const auto push = [&](const char* across, const char* upward) {
        const auto fingers = {game.Hold(across), game.Hold(upward)};
        game.Run(14);
        for (const auto finger : fingers) game.Lift(finger);
    };
    // Both the scene's name and Dude's position are checked: the first would change if he got out,
    // the second if he got past the barrier without leaving.
    const auto expectShut = [&](const char* scene, float barrier) {
        for (const char* upward : {"Up", "Down"}) {
            push("Right", upward);
            EXPECT_EQ(ActiveSceneName(), scene);
            EXPECT_LT(game.Feet().x, barrier) << scene;
        }
    };

    game.Open(Village);
    game.TypeAndTake("ibon", "Bird(Clone)");  // the one way past Lolo
    expectShut(Village, 44);
    // He tries the village again on foot, now that the bird has carried him past Lolo.
    game.Tap("Drop");
    expectShut(Village, 44);

    for (const auto& [scene, barrier] : {std::pair{Backyard, 54.4f}, {Forest, 54.4f}, {Mound, 26.4f}}) {
        for (const auto& [word, copy] : {std::pair{"pakpak", "Wings(Clone)"}, {"ibon", "Bird(Clone)"}}) {
            SCOPED_TRACE(word);
            Enter(game, scene);
            game.TypeAndTake(word, copy);
            expectShut(scene, barrier);
        }
    }
    // The loop ended in the mound, so its other way out, on the left, is tried from there.
    push("Left", "Down");
    EXPECT_EQ(ActiveSceneName(), Mound) << "the way home waits for Bunso";
}

}  // namespace

}  // namespace salita
