/*
 * Stages boss fights in the yard and checks damage, attack timing, weapons, defeat and respawn.
 * OpenWith builds one boss with its encounter and joins both to Dude's health; a test then starts
 * the battle by walking into the zone or by calling StartBossBattle. Many expected counts come
 * from running the game for a set time, so they depend on the first shot falling due 1.5 seconds
 * into the battle and later ones every 2.5. Changing a default in the bosses can therefore shift
 * several tests at once.
 */
#include "Gameplay/Bosses/KapreBoss.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Puzzle/TouchDragSpawnedObject.h"
#include "Kits/Folklore/Bosses.h"
#include "Templates/Effects.h"
#include "Yard.h"

namespace salita {
namespace {

constexpr Color Red{1, 0, 0, 1};

/// One boss with its default settings, six units to Dude's right, behind a start zone that he has yet to enter.
class Fight : public Yard {
protected:
    // The x to which a respawn returns Dude.
    static constexpr float Checkpoint = 4;

    template <class Kind>
    Kind& OpenWith(const std::function<void(Level&)>& furnish = [](Level&) {}) {
        // The order matters: furnish runs last, when the boss, the encounter and Dude's health are
        // already wired. It can therefore use the boss member or undo a setting, as the test
        // without a checkpoint does.
        Open([&](Level& yard) {
            Object& body = AddZone(yard, "Boss", Rect::Around({Start + 6, 1.5f}, {1.5f, 3}));
            boss = body.Add<Kind>();
            boss->bodyRenderer = AddPicture(body, "Things/bird-1");
            boss->hitCollider = body.Get<Collider>();
            boss->projectilePrefab = BossProjectile("bolt");
            boss->powerSpawnPoint = body;

            Encounter battle = AddEncounter(yard, {{Checkpoint, 0}, Start + 4.5f});
            JoinEncounter(yard, battle, *boss, "Portraits/manananggal");
            encounter = battle.manager;
            // The body carries one kind of boss, and these lookups hand it to the field of its own
            // kind.
            encounter->kapreBoss = body.Get<KapreBoss>();
            encounter->manananggalBoss = Health().manananggalBoss = body.Get<ManananggalBoss>();
            furnish(yard);
        });
        return static_cast<Kind&>(*boss);
    }

    PlayerHealth& Health() { return level->dude.health; }
    static std::size_t Shots() { return FindAll<ManananggalProjectile>().size(); }

    Ref<Boss> boss;
    Ref<ManananggalEncounterManager> encounter;
};

TEST_F(Fight, AHitFlashesDudeAndShieldsHimForAMoment) {
    OpenWith<ManananggalBoss>();
    // A reference, so each check below sees the current colour.
    const Color& tint = game.Dude().Get<SpriteRenderer>()->color;
    Health().ShowHealthBar();
    // Zero and negative damage do nothing, 3 takes ten down to 7, and the last 1 meets the shield
    // that this hit raised.
    for (const int damage : {0, -4, 3, 1}) Health().TakeDamage(damage);
    EXPECT_TRUE(game.Shows("7 / 10"));
    EXPECT_EQ(tint, Red);

    // After 0.7 seconds the flash is over but the shield still holds, so health stays 7. Another
    // 0.15 seconds ends the shield and the next hit gives 6. Respawning while not defeated must
    // not refill it.
    game.Run(0.7f);
    Health().TakeDamage(1);
    EXPECT_EQ(tint, Color());
    EXPECT_EQ(Health().healthSlider->Value(), 7);
    game.Run(0.15f);
    Health().TakeDamage(1);
    Health().RespawnPlayer();
    EXPECT_EQ(Health().GetCurrentHealth(), 6);
}

TEST_F(Fight, ARespawnUndoesTheWholeAttempt) {
    OpenWith<ManananggalBoss>();
    game.TypeAndTake("bawang", "Garlic(Clone)");
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.TypeAndTake("ibon", "Bird(Clone)");
    game.WalkTo(Start + 5);
    game.Tap("Continue intro");
    // Takes a point off the boss, so that full health after the respawn proves a reset.
    boss->TakeSpearHit();
    game.WaitUntil("a shot", [] { return Shots() > 0; });
    // The pad is still held when Dude falls. It must not carry him away from the checkpoint after
    // the respawn.
    game.Hold("Left");
    Hands().ThrowHeldGarlic();
    // More damage than he has health stops at 0 instead of going below it.
    Health().TakeDamage(99);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(game.Shows("0 / 10"));

    game.Tap("Respawn");
    game.Run(3);
    EXPECT_LT(Distance(game.Feet(), {Checkpoint, 0}), 0.05);
    EXPECT_EQ(Health().GetCurrentHealth(), 10);
    EXPECT_EQ(game.Dude().Get<SpriteRenderer>()->color, Color());
    EXPECT_EQ(boss->CurrentHealth(), 10);
    // Neither shots nor draggable things may survive, including the garlic that was just thrown.
    EXPECT_EQ(Shots() + FindAll<TouchDragSpawnedObject>().size(), 0);
    EXPECT_FALSE(game.Shows("/ 10") || game.CanTap("Drop") || game.CanTap("Throw"));

    game.Tap("Jump");
    EXPECT_GT(Peak(1), 1.5);
    game.WalkTo(Start + 5);
    // The intro appears again, so the start zone works for a second attempt.
    EXPECT_TRUE(game.Shows("Malapit mo nang makaharap ang boss."));
}

TEST_F(Fight, WithoutACheckpointHeStaysDefeated) {
    OpenWith<ManananggalBoss>([](Level& yard) { yard.dude.health.respawnPoint = nullptr; });
    game.log.Expect("PlayerHealth: Respawn Point is not assigned.");
    Health().TakeDamage(10);
    game.Tap("Respawn");
    EXPECT_TRUE(Health().IsDefeated() && game.CanTap("Respawn"));
}

TEST_F(Fight, TheAttackClockStandsStillWhileHeTypesOrAPanelOfTheEncounterCoversThePlay) {
    OpenWith<ManananggalBoss>();
    encounter->StartBossBattle();
    // Uses up one second of the wait for the first shot before anything covers the play.
    game.Run(1);
    game.Tap("Note");
    EXPECT_FALSE(game.RunUntil([] { return Shots() > 0; }, 5));
    game.Tap("Close word box");
    Show(encounter->introPanel);  // as the lore card still is when the battle begins from its end
    EXPECT_FALSE(game.RunUntil([] { return Shots() > 0; }, 5));
    Hide(encounter->introPanel);

    double last = Time::Now();
    // Half a second is what remained of the first wait of 1.5, so the clock was paused and not
    // restarted. Full waits of 2.5 follow.
    for (const double wait : {0.5, 2.5, 2.5}) {
        game.WaitUntil("a shot", [] { return Shots() > 0; });
        // exchange yields the previous time and stores the present one for the next round.
        EXPECT_NEAR(Time::Now() - std::exchange(last, Time::Now()), wait, 0.06);
        game.WaitUntil("its hit", [] { return Shots() == 0; });
    }
    // Each of the three shots cost one point.
    EXPECT_EQ(Health().GetCurrentHealth(), 7);
}

TEST_F(Fight, AShotPassesLooseThingsEndsAtAWallAndHurtsARider) {
    Ref<Object> wall;
    OpenWith<ManananggalBoss>([&](Level& yard) { wall = AddGround(yard, Start + 0.5f, Start + 1, 1.4f); });
    game.Type("ibon");
    game.Type("sibat");
    encounter->StartBossBattle();
    // Three seconds cover the first shot, at 1.5, but not the second, at 4. The wall must have
    // ended it, since no shot is left and health is full.
    game.Run(3);
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(Health().GetCurrentHealth(), 10);

    wall->Destroy();
    game.Run(2.5f);
    // The bird and the spear still lie about, yet the next shot reaches Dude. The full stop in the
    // text keeps the message for a rider out of this count.
    EXPECT_EQ(game.log.Count("projectile hit the player."), 1);

    game.Drag("Bird(Clone)", game.Dude().Position());
    game.Run(2);
    EXPECT_EQ(game.log.Count("projectile hit the player while riding."), 1);
    EXPECT_EQ(Health().GetCurrentHealth(), 8);
}

TEST_F(Fight, EveryWeaponHurtsTheManananggalButOnlyTheSlingshotTheKapre) {
    const struct {
        const char *word, *name, *button;
        // 5 is the Kapre's untouched health, 4 means that one hit counted.
        int kapresHealth;
    } weapons[] = {{"bawang", "Garlic(Clone)", "Throw", 5},
                   {"holy water", "Holy water(Clone)", "Throw", 5},
                   {"sibat", "Spear(Clone)", "Throw", 5},
                   {"tirador", "Tirador(Clone)", "Shoot", 4}};
    for (const auto& weapon : weapons) {
        SCOPED_TRACE(weapon.word);
        const auto healthAfterOneUse = [&] {
            game.TypeAndTake(weapon.word, weapon.name);
            game.Tap(weapon.button);
            // This wait lets the first use run its course before the battle, so it cannot count as
            // a hit afterwards.
            game.Run(1);  // before the battle, that counts for nothing
            encounter->StartBossBattle();
            game.Tap(weapon.button);
            game.Run(0.6f);
            return boss->CurrentHealth();
        };
        OpenWith<ManananggalBoss>();
        EXPECT_EQ(healthAfterOneUse(), 9);
        // After use the weapon is still with Dude; he does not lose it by throwing.
        EXPECT_TRUE(game.Find(weapon.name).IsAtOrUnder(game.Dude()));
        OpenWith<KapreBoss>();
        EXPECT_EQ(healthAfterOneUse(), weapon.kapresHealth);
    }
}

TEST_F(Fight, AToolLeftOnTheManananggalHitsOncePerFlashAndAResetBringsHerBack) {
    OpenWith<ManananggalBoss>().explosionPrefab = Poof();
    // The stick stays in contact, and a new hit counts once the flash is over. Hits at about 0,
    // 0.5 and 1 second take her from 10 to 7 by 1.3.
    boss->hitFlashDuration = 0.5f;
    game.Type("patpat");
    game.Drag("Stick(Clone)", "Boss");
    encounter->StartBossBattle();
    game.Run(1.3f);
    EXPECT_EQ(boss->CurrentHealth(), 7);

    game.WaitForText("Claim your reward: +1 coin");
    EXPECT_FALSE(boss->Owner().IsActive());
    EXPECT_EQ(Shots(), 0);

    // Her object was switched off on defeat, so the reset has to bring back picture, collider,
    // colour and health.
    boss->ResetBossForRespawn();
    game.Run(3);
    EXPECT_TRUE(boss->bodyRenderer->IsRunning() && boss->hitCollider->IsRunning());
    EXPECT_EQ(boss->bodyRenderer->color, Color());
    EXPECT_EQ(boss->CurrentHealth(), 10);
}

TEST_F(Fight, TheKapreFallsAsABridgeAndAResetStandsHimUpEvenInMidFall) {
    auto& kapre = OpenWith<KapreBoss>([&](Level& yard) {
        boss->bodyAnimator = boss->Owner().Add<Animator>();
        boss->bodyAnimator->clips = {{"Idle", {Sprite("Things/bird-1")}}, {"Die", {Sprite("Things/bridge")}}};
        boss->Get<KapreBoss>()->bridgeCollider = AddPlatform(yard, 14, 18, 1).Get<Collider>();
    });
    // One second is still within the fall, two seconds is past it. The bridge may carry only after
    // the fall has ended.
    for (const float fallTime : {1.0f, 2.0f}) {
        encounter->StartBossBattle();
        kapre.BeginEncounter();
        // The comma strikes him on each poll and then tests his health, so hits that do not count
        // are simply repeated.
        game.WaitUntil("his last point", [&] { return kapre.TakeSpearHit(), kapre.CurrentHealth() == 0; });
        game.Run(fallTime);
        const bool isDown = fallTime > kapre.deathAnimationDuration;
        EXPECT_EQ(kapre.bodyAnimator->CurrentClip(), "Die");
        EXPECT_EQ(kapre.bridgeCollider->IsRunning(), isDown);

        kapre.ResetBossForRespawn();
        EXPECT_FALSE(game.RunUntil([] { return Shots() > 0; }, 3));
        EXPECT_EQ(kapre.bodyAnimator->CurrentClip(), "Idle");
        EXPECT_FALSE(kapre.bridgeCollider->IsRunning());
        // The reward is there to claim if he had come down before the reset, and not if the fall
        // was cut short.
        EXPECT_EQ(game.CanTap("Claim"), isDown);
    }
}

TEST_F(Fight, OnlyTheManananggalSaysWhyShotsAreMissing) {
    game.log.Expect("Manananggal cannot attack");
    const auto countWarnings = [&](Boss& unarmed) {
        unarmed.projectilePrefab = {};
        encounter->StartBossBattle();
        // Long enough for attacks at 1.5 and 4 seconds, which is why the Manananggal warns twice.
        game.Run(4.5f);
        return game.log.Count("Projectile Prefab is not assigned.");
    };
    EXPECT_EQ(countWarnings(OpenWith<KapreBoss>()), 0);
    EXPECT_EQ(countWarnings(OpenWith<ManananggalBoss>()), 2);
}

}  // namespace
}  // namespace salita
