#include <fmt/ranges.h>

#include <set>

#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Graphics/Camera.h"
#include "Graphics/SpriteRenderer.h"
#include "Playthroughs/Level1Steps.h"
#include "Playthroughs/Level2Steps.h"
#include "Playthroughs/Level3Steps.h"
#include "Playthroughs/MountainSteps.h"
#include "Shell/CameraFollow.h"
#include "Support/LayoutAudit.h"
#include "Ui/TextInput.h"

namespace salita {
namespace {

int DudesWounds(Player& game) {
    const PlayerHealth& health = *game.Dude().Get<PlayerHealth>();
    return health.GetMaxHealth() - health.GetCurrentHealth();
}

TEST_F(Playthrough, NoBossIsBeatenFromAPlaceOfSafety) {
    struct Fight {
        const char* scene;
        void (*begin)(Player&);
    };
    const std::pair<const char*, std::function<void()>> tricks[] = {
        {"from under a ledge or a bridge",
         [&] {
             game.WalkTo(32);
             game.Type("hagdan");
             game.Type("malaking tulay");
             game.Drag("Bridge(Clone)", game.Newest("Stairs(Clone)").Position() + Vec2{0, 2});
         }},
        {"from far away", [&] { game.WalkTo(5), game.WalkTo(6); }},
        {"with the word box open", [&] { game.Tap("Note"); }},
    };
    for (const Fight fight :
         {Fight{"Level1.3_Manananggal", MeetTheManananggal}, {"Level3.2_KapreBridge", FaceTheKapre}}) {
        for (const auto& [trick, prepare] : tricks) {
            SCOPED_TRACE(fmt::format("{}, {}", fight.scene, trick));
            game.Open(fight.scene);
            game.TypeAndTake("tirador", "Tirador(Clone)");
            fight.begin(game);
            prepare();
            const Boss& boss = *FindFirst<Boss>();
            const int woundsBefore = DudesWounds(game);
            for (int shot = 0; shot < 40 && game.CanTap("Shoot"); ++shot) {
                game.Tap("Shoot");
                game.Run(0.5f);
            }
            EXPECT_TRUE(boss.CurrentHealth() == boss.hitsToDefeat || DudesWounds(game) > woundsBefore + 1);
        }
    }
}

// Neither is offered at the Kapre's gorge, in the cave with its potion, or on the windy summit.
TEST_F(Playthrough, NeitherWingsNorABirdComeWhereTheyWouldSkipTheWay) {
    for (const char* scene : {"Level3.2_KapreBridge", "Level4", "Level5"}) {
        SCOPED_TRACE(scene);
        game.Open(scene);
        for (const char* word : {"pakpak", "malaking ibon", "wings", "two birds"}) {
            game.Type(word);
            EXPECT_TRUE(game.Shows("Iba na lang!")) << word;
            EXPECT_FALSE(FindByName("Wings(Clone)") || FindByName("Bird(Clone)")) << word;
        }
    }
}

TEST_F(Playthrough, ABossWaitsForASlowTypist) {
    game.Open("Level3.2_KapreBridge");
    FaceTheKapre(game);
    game.Tap("Note");
    game.Run(20);
    EXPECT_EQ(DudesWounds(game), 0);
}

TEST_F(Playthrough, APanelTakesTheKeyboardFromDudeAndTheWordBox) {
    game.Open("Level1");
    game.Run(1);
    const float start = game.Feet().x;
    game.SetKey(Key::Right, true);
    game.Run(1);
    EXPECT_NEAR(game.Feet().x, start, 0.01) << "the tutorial is open";
    game.Tap("Close tutorial");
    game.Run(1);
    EXPECT_GT(game.Feet().x, start + 3);
    game.SetKey(Key::Right, false);

    game.Open("Level1.3_Manananggal");
    game.Tap("Note");
    game.WalkTo(31);
    ASSERT_TRUE(game.CanTap("Continue intro"));
    EXPECT_EQ(TextInput::Focused(), nullptr) << "a tablet's keyboard would hide the panel's button";
}

// Every chapter's play, with the HUD looked over at each shape of screen every tenth of a second.
// Wherever he walks or stands, what lies ahead of him, what he looks up at and what he looks down on from a ledge,
// whether he is near it or far from it.
// The chapters whose scenes have not yet been laid out for the whole screen are looked at within a jump of Dude.
TEST_F(Playthrough, NothingDudeMustReachLiesUnderAButtonAsTheCameraFollowsHim) {
    constexpr float WholeScreen = INFINITY, AJump = 3.4f;
    struct Chapter {
        const char* scene;
        void (*play)(Player&);
        float reach;
    };
    std::set<std::string> flaws;
    int frame = 0;
    float reach = WholeScreen;
    Vec2 cameraBefore;
    game.takesScreenshots = false;
    game.afterFrame = [&] {
        if (++frame % 6 != 0 || !FindByName("Dude")) return;
        // On the ground or on a ledge, once the camera has caught up with his height.
        const auto& movement = *game.Dude().Get<PlayerMovement>();
        const Vec2 camera = Camera::Main() ? Camera::Main()->Position() : Vec2{};
        const bool isSettled = std::abs(camera.y - std::exchange(cameraBefore, camera).y) < 0.05f;
        if (!movement.IsGrounded() || movement.IsClimbing() || !isSettled || game.Dude().Parent()) return;
        const bool facesLeft = game.Dude().Get<SpriteRenderer>()->flipX;
        // The camera of each shape of screen stands where it would have come to rest on that screen.
        Object& lens = Camera::Main()->Owner();
        const auto* follow = lens.Get<CameraFollow>();
        const Vec2 wanted = follow->WantedPosition();
        for (const Vec2 shape : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
            game.GetEngine().screen.pixels = shape;
            lens.SetPosition(camera + follow->WantedPosition() - wanted);
            for (const std::string& flaw : TargetsUnderTheHud(game.Feet(), facesLeft, reach))
                flaws.insert(fmt::format("{} at {}×{}, Dude at x {:.0f}: {}", ActiveSceneName(), shape.x, shape.y,
                                         game.Feet().x, flaw));
        }
        game.GetEngine().screen.pixels = Screen::LeastCanvas;
        lens.SetPosition(camera);
    };
    for (const Chapter chapter : {Chapter{"Level1", PlayLevel1, WholeScreen},
                                  {"Level2", PlayLevel2, WholeScreen},
                                  {"Level3", PlayLevel3, AJump},
                                  {"Level4", PlayLevel4, AJump},
                                  {"Level5", PlayLevel5, WholeScreen}}) {
        reach = chapter.reach;
        game.Open(chapter.scene);
        chapter.play(game);
    }
    game.afterFrame = nullptr;
    EXPECT_TRUE(flaws.empty()) << fmt::format("{}", fmt::join(flaws, "\n"));
}

}  // namespace
}  // namespace salita
