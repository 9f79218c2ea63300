#include "Kits/Folklore/Bosses.h"

#include <cmath>

#include "Kits/Folklore/LoreCards.h"
#include "Kits/World/Terrain.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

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
        const bool isArmed = IsShown(hands.throwGarlicButton) || IsShown(hands.shootButton);
        return IsShown(boss.healthUI) && boss.CurrentHealth() == boss.hitsToDefeat && !isArmed;
    };
    AddHint(level, "Icons/note", std::move(text), needsWeapon, row);
}

ManananggalBoss& AddManananggal(Level& level, Encounter& encounter, Vec2 centre, Vec2 sway) {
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
    boss.hitCollider = AddTrigger(her, {{-1, -1.4f}, {1, 1.1f}});
    boss.powerSpawnPoint = claws;
    boss.projectilePrefab = BossProjectile("bolt");
    boss.explosionPrefab = Poof();
    boss.projectileSpeed = 5.5f;  // slow enough for a child to jump
    boss.hitsToDefeat = 8;
    boss.hitFlashDuration = 0.9f;  // so that a tool left touching her still gives her time to fight back
    JoinEncounter(level, encounter, boss, "Portraits/manananggal");

    encounter.manager.manananggalBoss = boss;
    level.dude.health.manananggalBoss = boss;
    return boss;
}

}  // namespace salita
