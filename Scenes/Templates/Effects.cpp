/*
 * Describes the slingshot stone, the boss's shot and the puff of smoke as templates: a name and a
 * function that furnishes a bare object. Both shots go through MakeMissile and then add the
 * component of their own kind.
 */
#include "Templates/Effects.h"

#include "Effects/AutoDestroyEffect.h"
#include "Gameplay/Bosses/ManananggalProjectile.h"
#include "Gameplay/Items/PlayerRockProjectile.h"
#include "Gameplay/Layers.h"
#include "Kits/Motion.h"
#include "Kits/World/Pictures.h"

namespace salita {
namespace {

void MakeMissile(Object& missile, const std::string& picture, float size) {
    AddPicture(missile, "Items/" + picture, {Depth::Effects});
    // A kinematic body is not pulled by gravity or pushed by what it hits.
    missile.Add<Body>().type = BodyType::Kinematic;
    Collider& shape = AddTrigger(missile, Rect::Around({}, {size, size}));
    shape.isRound = true;
    shape.touches = ~Layer::Platform;  // or a ledge would shield Dude while his own shots go through it
}

}  // namespace

Template SlingshotStone() {
    return {"Stone", [](Object& stone) {
                MakeMissile(stone, "pebble", 0.4f);
                stone.Add<PlayerRockProjectile>().lifetime =
                    1;  // to the edge of the screen, well within a boss's range
            }};
}

Template BossProjectile(std::string picture) {
    // The picture's name is moved into the lambda, as the template is used after this call has
    // ended.
    return {"Projectile", [picture = std::move(picture)](Object& projectile) {
                MakeMissile(projectile, picture, 0.45f);
                projectile.Add<ManananggalProjectile>();
            }};
}

Template Poof() {
    return {"Poof", [](Object& poof) {
                auto& picture = AddPicture(poof, "Items/poof", {Depth::Effects});
                poof.Add<AutoDestroyEffect>().lifeTime = 0.9f;
                const auto swell = [&poof, &picture](float seconds) {
                    // The square root makes the smoke swell fast and then slow down: after 0.25
                    // seconds the scale is already halfway, at 1.15.
                    poof.local.scale = Vec2{1, 1} * Lerp(0.7f, 1.6f, std::sqrt(seconds));
                    // Opaque for the first 0.5 seconds, then clear at 0.9, just when the object's
                    // lifetime ends. The two values of 0.9 must change together.
                    picture.color.a = Clamp01((0.9f - seconds) / 0.4f);
                };
                Animate(poof, swell);
            }};
}

}  // namespace salita
