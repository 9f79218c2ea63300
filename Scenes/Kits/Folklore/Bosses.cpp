#include "Kits/Folklore/Bosses.h"

#include <cmath>

#include "Kits/Folklore/LoreCards.h"
#include "Kits/World/Terrain.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

bool IsArmed(const PlayerPickup& hands) {
    return IsShown(hands.throwGarlicButton) || IsShown(hands.shootButton);
}

/// Shown while the word box is open, unless Dude goes on hitting the boss meanwhile. One hit may have been on its way.
Object& AddTruce(Level& level, const Boss& boss) {
    Object& truce = level.scene.Add("Truce");
    ShowWhile(level, truce, [&boss, wordBox = level.manager.promptPanel, healthBefore = 0]() mutable {
        if (!IsShown(wordBox)) healthBefore = boss.CurrentHealth();
        return IsShown(wordBox) && healthBefore - boss.CurrentHealth() <= 1;
    });
    return truce;
}

}  // namespace

Encounter AddEncounter(Level& level, const EncounterPlan& plan) {
    auto& manager = level.scene.Add("Encounter").Add<ManananggalEncounterManager>();
    const Rect arena{{plan.startsAt, level.plan.lowest}, {level.plan.width, level.plan.height}};
    AddZone(level, "Start zone", arena).Add<ManananggalStartZone>().encounterManager = manager;

    const Message intro =
        AddMessage(level.panels, "Intro", {plan.portrait, "", "Handa na ako!", "Continue intro", Mood::Grave});
    intro.button.onClick.Add(manager, &ManananggalEncounterManager::ContinueIntro);
    manager.introPanel = intro.root;
    manager.introText = intro.text;
    if (!plan.intro.empty()) manager.introMessage = plan.intro;

    if (plan.card) {
        LoreCardUnlockController& popup = AddLoreCardPopup(level.panels, *plan.card);
        popup.onSequenceFinished.Add(manager, &ManananggalEncounterManager::StartBossBattle);
        manager.loreCardUnlockController = popup;
        manager.bossLoreCard = plan.card;
    }

    PlayerHealth& health = level.dude.health;
    manager.playerHealth = health;
    health.encounterManager = manager;
    Button& respawn = AddDefeat(level, plan.checkpoint);
    respawn.onClick.Add(health, &PlayerHealth::RespawnPlayer);
    return {manager, respawn};
}

void JoinEncounter(Level& level, Encounter& encounter, Boss& boss, std::string_view portrait) {
    const HealthBar bar = AddBossHealthBar(level.hud.canvas, portrait, encounter.bossCount++);
    boss.healthUI = bar.root;
    boss.healthSlider = bar.slider;
    boss.healthText = bar.text;
    boss.encounterManager = encounter.manager;
    boss.puzzleManager = level.manager;
    boss.promptPanel = AddTruce(level, boss);
    boss.playerTarget = level.dude.object;
}

void AddWeaponHint(Level& level, const Boss& boss, std::string text, HintRow row) {
    const auto needsWeapon = [&boss, &hands = level.dude.hands] {
        return IsShown(boss.healthUI) && boss.CurrentHealth() == boss.hitsToDefeat && !IsArmed(hands);
    };
    AddHint(level, "Icons/note", std::move(text), needsWeapon, row);
}

void AddDodgeHint(Level& level, std::vector<const Boss*> bosses, std::string_view picture, std::string text,
                  HintRow row) {
    // Counted from when he is armed, since until then the hint to write a weapon has the row.
    const auto warns = [bosses = std::move(bosses), &hands = level.dude.hands, seen = std::size_t{0},
                        warned = std::size_t{0}]() mutable {
        std::size_t shots = 0;
        bool isFighting = false;
        for (const Boss* boss : bosses) {
            shots += boss->ShotsFired();
            isFighting = isFighting || IsShown(boss->healthUI);
        }
        if (!isFighting) warned = 0;
        if (isFighting && shots > seen && IsArmed(hands)) warned += shots - seen;
        seen = shots;
        return isFighting && warned > 0 && warned <= 2;
    };
    AddHint(level, picture, std::move(text), warns, row);
}

ManananggalBoss& AddManananggal(Level& level, Encounter& encounter, Vec2 centre, Vec2 sway,
                                std::optional<float> lowestHit) {
    Object& her = level.scene.Add("Manananggal", centre);
    her.Add<Body>().type = BodyType::Kinematic;
    Object& claws = her.AddChild("Claws");
    Animator& wings = AddLoop(her, "Characters/manananggal", 4, 8, {.scale = 1.15f});
    wings.clips.front().motion = [&her, &claws, &dude = level.dude.object, centre, sway](float seconds) {
        her.SetPosition(centre + Vec2{sway.x * std::sin(0.55f * seconds), sway.y * std::sin(1.1f * seconds)});
        const bool facesRight = dude.Position().x > her.Position().x;
        her.Get<SpriteRenderer>()->flipX = facesRight;
        claws.local.position = {facesRight ? 0.95f : -0.95f, -0.15f};
    };

    auto& boss = her.Add<ManananggalBoss>();
    boss.bodyAnimator = wings;
    boss.bodyRenderer = her.Get<SpriteRenderer>();
    // As deep as she sways, so that a throw that would meet her at rest meets her at the top of her flight.
    const float bottom = lowestHit ? *lowestHit - centre.y - sway.y : -1.4f - sway.y;
    boss.hitCollider = AddTrigger(her, {{-1.1f, bottom}, {1.1f, 1.1f}});
    boss.powerSpawnPoint = claws;
    boss.projectilePrefab = BossProjectile("bolt");
    boss.explosionPrefab = Poof();
    boss.projectileSpeed = 5.5f;  // slow enough for a child to jump
    boss.firstAttackDelay = 3;    // for a look round once the intro or the card has gone
    boss.attackInterval = 3.5f;
    boss.hitsToDefeat = 8;
    boss.hitFlashDuration = 1;  // so that a tool left touching her still gives her time to fight back
    JoinEncounter(level, encounter, boss, "Portraits/manananggal");

    encounter.manager.manananggalBoss = boss;
    level.dude.health.manananggalBoss = boss;
    return boss;
}

}  // namespace salita
