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

struct Weapon {
    const char* word;
    const char* thing;
    const char* button;
};

constexpr Weapon Garlic{"bawang", "Garlic(Clone)", "Throw"}, HolyWater{"banal na tubig", "Holy water(Clone)", "Throw"},
    Spear{"sibat", "Spear(Clone)", "Throw"}, Slingshot{"tirador", "Tirador(Clone)", "Shoot"};

bool TryTheManananggal(Player& game, Child& child, const Weapon& weapon) {
    game.TypeAndTake(weapon.word, weapon.thing);
    MeetTheManananggal(game);  // and fights from where the intro stops him
    return Fight(game, child, weapon.button, *FindFirst<ManananggalBoss>());
}

bool TryTheKapre(Player& game, Child& child, const Weapon& weapon) {
    game.TypeAndTake(weapon.word, weapon.thing);
    FaceTheKapre(game);
    return Fight(game, child, weapon.button, *FindFirst<KapreBoss>());
}

bool TryTheSummit(Player& game, Child& child, const Weapon& /*garlic, then the slingshot*/) {
    FaceBothCreatures(game);
    if (!Fight(game, child, "Throw", *FindFirst<ManananggalBoss>())) return false;
    game.Tap("Drop");
    game.TypeAndTake("tirador", "Tirador(Clone)");
    return Fight(game, child, "Shoot", *FindFirst<KapreBoss>());
}

struct FightPlan {
    const char* scene;
    void (*approach)(Player&);
    bool (*play)(Player&, Child&, const Weapon&);
    Weapon weapon;
    Child::Dodge dodge;  // as its hint says
    const char* hint;
    const char* won;
    int triesAtAChildsPace = 0;  // for a child who plays slower and jumps at random; none: not played so
};

constexpr FightPlan Fights[] = {
    {"Level1.3_Manananggal", nullptr, TryTheManananggal, Garlic, Child::Dodge::Jump, "Tumalon ka", "Claim your reward",
     3},
    {"Level1.3_Manananggal", nullptr, TryTheManananggal, HolyWater, Child::Dodge::Jump, "Tumalon ka",
     "Claim your reward", 3},
    {"Level1.3_Manananggal", nullptr, TryTheManananggal, Spear, Child::Dodge::Jump, "Tumalon ka", "Claim your reward",
     3},
    {"Level1.3_Manananggal", nullptr, TryTheManananggal, Slingshot, Child::Dodge::Jump, "Tumalon ka",
     "Claim your reward", 3},
    {"Level3.2_KapreBridge", nullptr, TryTheKapre, Slingshot, Child::Dodge::StepBack, "Umatras ka!",
     "Claim your reward"},
    {"Level5", ClimbTheMountain, TryTheSummit, Garlic, Child::Dodge::Jump, "Tumalon ka", "Natalo mo silang dalawa!"},
};

/// How a child may play a fight, and the tries within which it wins.
struct Style {
    const char* name;
    Child child;
    int mostTries;
};

std::vector<Style> StylesFor(const FightPlan& plan) {
    constexpr Child::Pace AChildsPace{1.5f, 2.5f};
    std::vector<Style> styles{{"standing still", {}, 3}, {"dodging", {.dodge = plan.dodge}, 1}};
    for (unsigned seed = 1; seed <= 3 && plan.triesAtAChildsPace > 0; ++seed) {
        styles.push_back({"at a child's pace", {.pace = AChildsPace, .seed = seed}, plan.triesAtAChildsPace});
        styles.push_back({"at a child's pace, jumping at random",
                          {.dodge = Child::Dodge::AtRandom, .pace = AChildsPace, .seed = seed},
                          plan.triesAtAChildsPace});
    }
    return styles;
}

// A child who stands still and throws a third of the time the wrong way wins within three tries; one who also does
// as the hint says wins at the first. So does one who throws only every two seconds or so, with every weapon that
// the signs name, whether it stands still or jumps when it likes.
TEST_F(Playthrough, AChildWinsEachBossFightWithinThreeTries) {
    for (const FightPlan& plan : Fights) {
        std::vector<Style> styles = StylesFor(plan);
        for (Style& style : styles) {
            SCOPED_TRACE(
                fmt::format("{} with {}, {} (seed {})", plan.scene, plan.weapon.word, style.name, style.child.seed));
            game.Open(plan.scene);
            if (plan.approach) plan.approach(game);
            game.afterFrame = [&, isTaken = &style != &styles.front()]() mutable {
                if (isTaken || !game.Shows(plan.hint)) return;
                isTaken = true;
                game.Screenshot(fmt::format("fights/{}", plan.scene));
            };
            const int tries =
                TriesToWin(game, style.mostTries, [&] { return plan.play(game, style.child, plan.weapon); });
            EXPECT_LE(tries, style.mostTries);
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
