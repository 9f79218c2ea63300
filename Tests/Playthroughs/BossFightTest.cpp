#include "Gameplay/Bosses/KapreBoss.h"
#include "Gameplay/Bosses/ManananggalBoss.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Player/PlayerHealth.h"
#include "Playthroughs/FightSteps.h"
#include "Playthroughs/Level1Steps.h"
#include "Playthroughs/Level3Steps.h"
#include "Playthroughs/MountainSteps.h"

namespace salita {
namespace {

bool TryTheManananggal(Player& game, Child& child) {
    game.TypeAndTake("bawang", "Garlic(Clone)");
    MeetTheManananggal(game);
    game.WalkTo(32);
    return Fight(game, child, "Throw", *FindFirst<ManananggalBoss>());
}

bool TryTheKapre(Player& game, Child& child) {
    game.TypeAndTake("tirador", "Tirador(Clone)");
    FaceTheKapre(game);
    return Fight(game, child, "Shoot", *FindFirst<KapreBoss>());
}

bool TryTheSummit(Player& game, Child& child) {
    FaceBothCreatures(game);
    if (!Fight(game, child, "Throw", *FindFirst<ManananggalBoss>())) return false;
    game.Tap("Drop");
    game.TypeAndTake("tirador", "Tirador(Clone)");
    return Fight(game, child, "Shoot", *FindFirst<KapreBoss>());
}

struct FightPlan {
    const char* scene;
    void (*approach)(Player&);
    bool (*play)(Player&, Child&);
    Child::Dodge dodge;  // as its hint says
    const char* hint;
    const char* won;
};

constexpr FightPlan Fights[] = {
    {"Level1.3_Manananggal", nullptr, TryTheManananggal, Child::Dodge::Jump, "Tumalon ka", "Claim your reward"},
    {"Level3.2_KapreBridge", nullptr, TryTheKapre, Child::Dodge::StepBack, "Umatras ka!", "Claim your reward"},
    {"Level5", ClimbTheMountain, TryTheSummit, Child::Dodge::Jump, "Tumalon ka", "Natalo mo silang dalawa!"},
};

// A child who stands still and throws a third of the time the wrong way wins within three tries; one who also does
// as the hint says wins at the first.
TEST_F(Playthrough, AChildWinsEachBossFightWithinThreeTries) {
    for (const FightPlan& plan : Fights) {
        for (const bool dodges : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", plan.scene, dodges ? "dodging" : "standing still"));
            game.Open(plan.scene);
            if (plan.approach) plan.approach(game);
            game.afterFrame = [&, isTaken = dodges]() mutable {
                if (isTaken || !game.Shows(plan.hint)) return;
                isTaken = true;
                game.Screenshot(fmt::format("fights/{}", plan.scene));
            };
            Child child{.dodge = dodges ? plan.dodge : Child::Dodge::Never};
            const int tries = TriesToWin(game, 3, [&] { return plan.play(game, child); });
            EXPECT_LE(tries, dodges ? 1 : 3);
            game.afterFrame = nullptr;
            game.WaitForText(plan.won);
            EXPECT_FALSE(game.CanTap("Respawn"));
        }
    }
}

bool AShotComesNear(Player& game, float distance) {
    const auto isNear = [&](const Component* shot) {
        return Distance(shot->Position(), game.Dude().Position()) < distance;
    };
    return std::ranges::any_of(FindAll<ManananggalProjectile>(), isNear);
}

// The battle begins as the card goes, and its first shot waits until the child has had time to look round.
TEST_F(Playthrough, NoBossAttacksUntilTheCardHasGoneAndDudeCanAct) {
    using Begin = void (*)(Player&);
    for (const auto& [scene, begin] : {std::pair<const char*, Begin>{"Level1.3_Manananggal", MeetTheManananggal},
                                       std::pair<const char*, Begin>{"Level3.2_KapreBridge", FaceTheKapre}}) {
        SCOPED_TRACE(scene);
        game.Open(scene);
        bool isShotAtUnderACover = false;
        game.afterFrame = [&] { isShotAtUnderACover |= AShotComesNear(game, 99) && !game.CanTap("Right"); };
        begin(game);
        game.afterFrame = nullptr;
        EXPECT_FALSE(isShotAtUnderACover);
        EXPECT_FALSE(game.RunUntil([&] { return AShotComesNear(game, 99); }, 2.5f));
    }
}

// Her last point goes as one of her shots is about to take his.
TEST_F(Playthrough, WhatABeatenBossHasFiredHurtsDudeNoMore) {
    const struct {
        const char* scene;
        void (*begin)(Player&);
        const char *word, *weapon, *button;
    } fights[] = {{"Level1.3_Manananggal", MeetTheManananggal, "bawang", "Garlic(Clone)", "Throw"},
                  {"Level3.2_KapreBridge", FaceTheKapre, "tirador", "Tirador(Clone)", "Shoot"}};
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.scene);
        game.Open(fight.scene);
        game.TypeAndTake(fight.word, fight.weapon);
        fight.begin(game);
        const Boss& boss = *FindFirst<Boss>();
        const PlayerHealth& dude = *game.Dude().Get<PlayerHealth>();
        while (boss.CurrentHealth() > 1) {
            game.Tap(fight.button);
            game.Run(1.5f);
        }
        game.WaitUntil(
            "his last points", [&] { return dude.GetCurrentHealth() <= boss.projectileDamage; }, 60);
        game.WaitUntil("a shot to come near", [&] { return AShotComesNear(game, 4.5f); });
        game.Tap(fight.button);
        game.WaitUntil(
            "her last point to go", [&] { return boss.CurrentHealth() == 0; }, 1);
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Respawn"));
        EXPECT_GT(dude.GetCurrentHealth(), 0);
        game.WaitForText("Claim your reward");
    }
}

}  // namespace
}  // namespace salita
