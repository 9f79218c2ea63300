#include "Kits/Folklore/Kapre.h"

#include "Audio/AudioSource.h"
#include "Engine/Time.h"
#include "Gameplay/Bosses/KapreTaunt.h"
#include "Gameplay/Layers.h"
#include "Templates/Effects.h"

namespace salita {
namespace {

// Places are relative to his heel, about which he topples.
constexpr Vec2 HeelFromBrink{-0.3f, 0};
constexpr Vec2 StandingPivot{200.0f / 260, 0.01f}, LyingPivot{0.15f, 0.2f};
constexpr float StandingScale = 1.2f;
constexpr Vec2 Tabako{-2.63f, 4.5f};
constexpr Rect Belly{{-1.9f, -1.1f}, {7.4f, 1.1f}};

constexpr float ToppleBegins = 1.1f, Lands = 2, Settles = 2.9f;  // seconds into his defeat

/// The pictures that move while he stands, reels and falls.
struct Figure {
    SpriteRenderer& body;
    KapreBoss& boss;
    std::vector<SpriteRenderer*> smoke;
    std::vector<SpriteRenderer*> dust;
    float smokeHeight;

    void Stand(float seconds) const {
        body.pivot = StandingPivot;
        body.size = body.sprite.WorldSize() * StandingScale;
        body.Owner().local = {.rotation = -5 * FadeFlush()};
        Smoke(seconds, 1);
        Dust(0);
    }

    void Fall(float seconds) const {
        FadeFlush();
        Smoke(seconds, 1 - Clamp01(seconds / 0.4f));
        Dust(Clamp01((seconds - Lands) / (Settles - Lands)));
        if (body.sprite == Sprite("Characters/kapre-dizzy")) {
            const float topple = Clamp01((seconds - ToppleBegins) / (Lands - ToppleBegins));
            body.Owner().local.rotation = Lerp(4 * std::sin(9 * seconds), -86.0f, topple * topple);
        } else {
            if (body.pivot != LyingPivot) PlayOnce(Sound("dig"));  // the thud
            const float lain = seconds - Lands;
            const float bounce = 0.3f * std::exp(-5 * lain) * std::abs(std::sin(11 * lain));
            body.pivot = LyingPivot;
            body.size = {};
            body.Owner().local = {.position = {0, bounce}, .scale = {1, 1 + 0.025f * std::sin(2 * lain)}};
        }
    }

    /// The red of a hit drains away just as he can be hit again. Returns how much is left.
    float FadeFlush() const {
        body.color.g = body.color.b = MoveTowards(body.color.g, 1, Time::Delta() / boss.hitFlashDuration);
        return 1 - body.color.g;
    }

    void Smoke(float seconds, float thickness) const {
        for (float number = 0; SpriteRenderer * puff : smoke) {
            const float risen =
                std::fmod(seconds * 0.7f / smokeHeight + ++number / static_cast<float>(smoke.size()), 1.0f);
            const float height = risen * smokeHeight, swollen = Clamp01(height / 2.5f);
            puff->Owner().local = {.position = Tabako + Vec2{0.7f * swollen + 0.3f * std::sin(2 * height), 1 + height},
                                   .scale = Vec2{1, 1} * Lerp(0.3f, 1.2f, swollen)};
            puff->color.a = 0.9f * thickness * swollen;
        }
    }

    void Dust(float spread) const {
        for (SpriteRenderer* cloud : dust) {
            cloud->Owner().local.scale = Vec2{1, 1} * (0.8f + std::sqrt(spread));
            cloud->color.a = spread > 0 ? 1 - spread : 0;
        }
    }
};

void AddFigure(KapreBoss& boss, float headroom) {
    Object& kapre = boss.Owner();
    const auto addPuff = [&](Vec2 at, int depth) {
        return &AddPicture(kapre.AddChild("Puff", at), "Items/smoke", {depth});
    };
    Object& body = kapre.AddChild("Body");
    Animator& animator = AddLoop(body, "Characters/kapre", 2, 1.6f, {.pivot = StandingPivot, .scale = StandingScale});
    boss.bodyRenderer = body.Get<SpriteRenderer>();
    boss.bodyAnimator = animator;
    boss.deathAnimationDuration = Settles;

    // His smoke shows that there is no way over him.
    Figure figure{*boss.bodyRenderer, boss, {}, {}, std::max(headroom, 11.0f) - Tabako.y + 1};
    for (int puff = 0; puff < static_cast<int>(figure.smokeHeight); ++puff)
        figure.smoke.push_back(addPuff(Tabako, Depth::BehindTerrain));
    for (const float x : {-1.0f, 5.2f, 6.8f}) figure.dust.push_back(addPuff({x, 0.4f}, Depth::Effects));

    animator.clips.front().motion = [figure](float seconds) { figure.Stand(seconds); };
    animator.clips.push_back({.name = boss.deathAnimationTrigger,
                              .frames = {Sprite("Characters/kapre-dizzy"), Sprite("Characters/kapre-fallen")},
                              .framesPerSecond = 1 / Lands,
                              .loops = false,
                              .motion = [figure](float seconds) { figure.Fall(seconds); }});
}

/// Large and loud, so that a child sees it coming against a sunset.
void BuildEmber(Object& ember) {
    BossProjectile("ember").build(ember);
    ember.Get<SpriteRenderer>()->size = {1.15f, 1.15f};
    PlayOnce(Sound("throw"));
}

void AddTaunt(Object& kapre) {
    Object& bubble = AddWorldCanvas(kapre, "Taunt", {-6.4f, 4.9f}, Depth::Effects);
    Object& box = AddBox(bubble, "Bubble", {.size = {480, 112}}, Theme::Panel);
    AddImage(AddBox(box, "Badge", {Anchor::Left, {62, 0}, {88, 88}}, Theme::PictureCard), "Things/tirador",
             Inset(10, 10, 10, 10));
    AddLabel(box, "Words", "Hindi iyan tatalab!\nSa tirador ako takot!", Inset(116, 10, 14, 10), {Theme::InWorld});
    Hide(&bubble);
    kapre.Add<KapreTaunt>().bubbleObject = bubble;
}

}  // namespace

KapreBoss& AddKapre(Level& level, Encounter& encounter, Vec2 brink) {
    Object& kapre = level.scene.Add("Kapre", brink + HeelFromBrink);
    const float headroom = level.plan.height - brink.y;
    auto& boss = kapre.Add<KapreBoss>();
    boss.hitCollider = AddSolid(kapre, {{-2.9f, -1}, {0.3f, headroom + 1}}, Layer::Ground);

    // Its bevels are ramps, so that Dude walks over him.
    Collider& bridge = AddSolid(kapre.AddChild("Kapre bridge"), Belly, Layer::Ground);
    bridge.cornerCut = 1.05f;
    boss.bridgeCollider = bridge;

    boss.powerSpawnPoint = kapre.AddChild("Tabako", Tabako);
    boss.projectilePrefab = {"Ember", BuildEmber};
    boss.projectileSpeed = 5.5f;
    boss.firstAttackDelay = 3;   // for a look round once the intro or the card has gone
    boss.attackInterval = 3.5f;  // time to step back, return and shoot
    boss.hitsToDefeat = 8;
    boss.hitFlashDuration = 1.1f;  // so that a tool left leaning on him still gives him time to fight back
    AddFigure(boss, headroom);
    AddTaunt(kapre);

    JoinEncounter(level, encounter, boss, "Portraits/kapre");
    encounter.manager.kapreBoss = boss;
    encounter.respawnButton.onClick.Add(boss, &Boss::ResetBossForRespawn);
    return boss;
}

}  // namespace salita
