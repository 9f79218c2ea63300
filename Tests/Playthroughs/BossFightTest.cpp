/*
 * Plays the boss fights with the game's own buttons, as children of differing skill would, and
 * checks that they can be won and are fair. The main test crosses each FightPlan, which says where
 * and how a fight is played, with each Style, which says how the child dodges and misses;
 * TriesToWin repeats the plan's play after a defeat. The other two tests watch the shots around a
 * battle's start and end. They look on through the afterFrame hook, which must be cleared before
 * what it captured goes away.
 */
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

// Takes the weapon before the meeting, since the battle begins once the intro and its card are
// gone. A later try runs the same steps, and MeetTheManananggal copes when no card is shown.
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

/// Each creature with what its sign names, in the order of the signs, or the other way round.
bool TryTheSummit(Player& game, Child& child, bool kapreFirst) {
    const struct {
        const char *word, *copy, *button, *creature;
    } kapre{"tirador", "Tirador(Clone)", "Shoot", "Kapre"},
        manananggal{"bawang", "Garlic(Clone)", "Throw", "Manananggal"};
    const auto& [first, second] = kapreFirst ? std::pair(kapre, manananggal) : std::pair(manananggal, kapre);
    game.TypeAndTake(first.word, first.copy);
    EnterTheBattle(game);
    // Two bosses belong to this scene, so each is found by name. A defeat returns at once and
    // leaves the Respawn button to TriesToWin.
    if (!Fight(game, child, first.button, *game.Find(first.creature).Get<Boss>())) return false;
    game.Tap("Drop");
    game.TypeAndTake(second.word, second.copy);
    return Fight(game, child, second.button, *game.Find(second.creature).Get<Boss>());
}

bool TryTheSummitInTheSignsOrder(Player& game, Child& child, const Weapon& /*each creature's own*/) {
    return TryTheSummit(game, child, true);
}

bool TryTheSummitGarlicFirst(Player& game, Child& child, const Weapon& /*each creature's own*/) {
    return TryTheSummit(game, child, false);
}

void ClimbToTheBattle(Player& game) {
    ClimbTheMountain(game);
}

// One way to play one fight. The approach runs once after the scene opens and may be null; play
// runs again for each try, so it must work from the checkpoint as well. The hint is the text whose
// appearance triggers the screenshot, and won is the text awaited after the victory.
struct FightPlan {
    const char* name;
    const char* scene;
    void (*approach)(Player&);
    bool (*play)(Player&, Child&, const Weapon&);
    Weapon weapon;
    Child::Dodge dodge;  // as its hint says
    const char* hint;
    const char* won;
    Child::Pause betweenThrows;
};

// A child throws at its own pace, except at the Kapre, which is fought as soon as the weapon is ready.
constexpr Child::Pause AsSoonAsItCan{}, AtAChildsPace{1.5f, 2.5f};

// Seven plans with six styles make 42 runs, each in a freshly opened scene. The Garlic of the
// summit rows is ignored, as TryTheSummit brings a weapon for each creature.
constexpr FightPlan Fights[] = {
    {"the Manananggal with garlic", "Level1.3_Manananggal", nullptr, TryTheManananggal, Garlic, Child::Dodge::Jump,
     "Tumalon ka", "Claim your reward", AtAChildsPace},
    {"the Manananggal with holy water", "Level1.3_Manananggal", nullptr, TryTheManananggal, HolyWater,
     Child::Dodge::Jump, "Tumalon ka", "Claim your reward", AtAChildsPace},
    {"the Manananggal with the spear", "Level1.3_Manananggal", nullptr, TryTheManananggal, Spear, Child::Dodge::Jump,
     "Tumalon ka", "Claim your reward", AtAChildsPace},
    {"the Manananggal with the slingshot", "Level1.3_Manananggal", nullptr, TryTheManananggal, Slingshot,
     Child::Dodge::Jump, "Tumalon ka", "Claim your reward", AtAChildsPace},
    {"the Kapre", "Level3.2_KapreBridge", nullptr, TryTheKapre, Slingshot, Child::Dodge::StepBack, "Umatras ka!",
     "Claim your reward", AsSoonAsItCan},
    {"the summit, in the order of the signs", "Level5", ClimbToTheBattle, TryTheSummitInTheSignsOrder, Garlic,
     Child::Dodge::StepBack, "Umatras ka", "Panalo ka!", AtAChildsPace},
    {"the summit, garlic first", "Level5", ClimbToTheBattle, TryTheSummitGarlicFirst, Garlic, Child::Dodge::StepBack,
     "Umatras ka", "Panalo ka!", AtAChildsPace},
};

/// How a child meets the shots, and how often it misses.
struct Style {
    const char* name;
    std::optional<Child::Dodge> dodge;  // as the hint says, when none
    int missEvery;
    unsigned seed;
    // Must stay at 3 or below: the test allows three tries and counts a child that doesn't win as
    // 4, so a limit of 4 would let it pass.
    int mostTries;
};

// Many a child hits as seldom as one who wastes every other throw. Whoever does as the hint says wins at the first try.
constexpr Style Styles[] = {
    {"standing still", Child::Dodge::Never, 3, 1, 3},
    {"standing still and wasting half its throws", Child::Dodge::Never, 2, 1, 3},
    {"jumping at random", Child::Dodge::AtRandom, 3, 1, 3},
    {"jumping at random", Child::Dodge::AtRandom, 3, 2, 3},
    {"jumping at random", Child::Dodge::AtRandom, 3, 3, 3},
    {"as the hint says", std::nullopt, 3, 1, 1},
};

// Feeds the failure message, where a try at the summit might read: Kapre 0, Manananggal 4, Dude 0.
std::string HowItStands() {
    std::string points;
    for (const Boss* boss : FindAll<Boss>())
        points += fmt::format("{} {}, ", boss->Owner().name, boss->CurrentHealth());
    return points;
}

TEST_F(Playthrough, AChildWinsEachBossFightWithinThreeTries) {
    for (const FightPlan& plan : Fights) {
        for (const Style& style : Styles) {
            SCOPED_TRACE(fmt::format("{}, {} (seed {})", plan.name, style.name, style.seed));
            game.Open(plan.scene);
            if (plan.approach) plan.approach(game);
            // isTaken starts out false for the first style alone, so a plan takes at most one
            // picture. The lambda is mutable because it changes its own copy of that flag.
            game.afterFrame = [&, isTaken = &style != &Styles[0]]() mutable {
                if (isTaken || !game.Shows(plan.hint)) return;
                isTaken = true;
                game.Screenshot(fmt::format("fights/{}", plan.scene));
            };
            Child child{.dodge = style.dodge.value_or(plan.dodge),
                        .missEvery = style.missEvery,
                        .betweenThrows = plan.betweenThrows,
                        .dice = std::minstd_rand(style.seed)};
            std::string ends;
            // The child outlives its tries, so its count of throws runs on: with missEvery 3 and
            // five throws in the first try, the first throw of the second try is the sixth and
            // goes astray.
            const int tries = TriesToWin(game, 3, [&] {
                const bool isWon = plan.play(game, child, plan.weapon);
                ends += fmt::format("{}Dude {}; ", HowItStands(), game.Dude().Get<PlayerHealth>()->GetCurrentHealth());
                return isWon;
            });
            EXPECT_LE(tries, style.mostTries) << "each try ended with " << ends;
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
        // Stays true once a frame shows a shot while Right can't be tapped, which is the sign that
        // something still covers the controls.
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
        // A throw that misses just costs another round. The loop leaves the boss its last point
        // for the timed throw below.
        while (boss.CurrentHealth() > 1) {
            game.Tap(fight.button);
            game.Run(1.5f);
        }
        // He must be down to what one shot takes. If a shot took 2 and he had 3, a late hit would
        // leave him 1 and the checks below would pass all the same.
        game.WaitUntil(
            "his last points", [&] { return dude.GetCurrentHealth() <= boss.projectileDamage; }, 60);
        game.WaitUntil("a shot to come near", [&] { return AShotComesNear(game, 4.5f); });
        game.Tap(fight.button);
        game.WaitUntil(
            "her last point to go", [&] { return boss.CurrentHealth() == 0; }, 1);
        // Gives a shot already in the air time to reach him before his health is read.
        game.Run(2);
        EXPECT_FALSE(game.CanTap("Respawn"));
        EXPECT_GT(dude.GetCurrentHealth(), 0);
        game.WaitForText("Claim your reward");
    }
}

}  // namespace
}  // namespace salita
