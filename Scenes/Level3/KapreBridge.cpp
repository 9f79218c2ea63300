/*
 * Builds the fight at the gorge: an approach with warning signs, an arena that ends at the brink,
 * and the far side with the way out. AddEncounter comes first and its result goes to AddKapre; the
 * camera and the hints then need the finished boss. The level's end stays hidden until the claim
 * button is pressed, which also brings up the hint to cross.
 */
#include "Level3/Level3.h"

#include "Gameplay/Exits/LevelEnds.h"
#include "Kits/Folklore/Kapre.h"
#include "Kits/Folklore/LoreCards.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"

namespace salita {
namespace {

constexpr float Width = 64, Height = 12;
// The gorge takes its width from the Kapre's own kit, because he becomes the bridge over it. The
// scenery beyond has typed places and does not follow.
constexpr float Brink = 43, FarSide = Brink + KapreGorge;

void AddApproach(Level& level) {
    AddScenery(level, "old-gate-open", {2.2f, 0});
    AddSign(level, {7.4f, 0}, "Amoy-tabako...\nMalapit na ang Kapre!", "Portraits/kapre");
    // The height 1.2, here and for the mushrooms, is the top of the raised ground between x 10.6
    // and 16.2 and has to change with it.
    AddScenery(level, "balete-small", {13.4f, 1.2f});
    AddSign(level, {19.6f, 0}, "Hindi bawang ang panlaban!\nT _ R _ D _ R", "Things/tirador");
    AddScenery(level, "bamboo-clump", {22.8f, 0});
    AddSign(level, {26, 0}, "Ilagan ang baga!\nUmatras o lumapit.", "Items/ember");
    Scatter(level, "fern", {4.6f, 9.8f, 17, 23.6f});
    Scatter(level, "mushrooms", {11.4f, 15.4f}, 1.2f);
}

/// The camera looks far enough ahead to show all of him, and farther while he falls.
void KeepInSight(CameraFollow& camera, KapreBoss& kapre) {
    camera.offset.x = 3.9f;
    // Relies on the fall being the last of his clips, and on his animator being complete when this
    // is called.
    auto& fall = kapre.bodyAnimator->clips.back().motion;
    // The old motion is captured by copy and then wrapped. Captured by reference, it would be the
    // new function itself and call itself without end.
    fall = [fall, &camera, &kapre](float seconds) {
        fall(seconds);
        // With a fall of 2 seconds, say, the camera looks 7 ahead until second 3 and 2 from then
        // on.
        camera.offset.x = seconds < kapre.deathAnimationDuration + 1 ? 7 : 2;
    };
}

void AddArena(Level& level) {
    AddScenery(level, "dead-tree", {30.4f, 0});
    AddScenery(level, "stump-2", {37.2f, 0});
    Scatter(level, "grass-tuft", {30, 32.2f, 35.6f, 38.6f, 50.6f, 54, 58.4f});
    AddMist(level, {{Brink, -12}, {FarSide, -0.9f}}, Theme::SunsetMist);
    // A fall into the gorge puts Dude back at x 38.6, which is past the line at 33.4 where the
    // fight starts.
    AddRespawnZone(level, {{Brink, -12}, {FarSide, -3}}, {Brink - 4.4f, 0});

    Encounter encounter = AddEncounter(level, {.checkpoint = {24, 0},
                                               .startsAt = 33.4f,
                                               .portrait = "Portraits/kapre",
                                               .intro = "Ako ang Kapre, ang bantay ng bangin! Walang tatawid dito "
                                                        "hangga't nakatayo ako!",
                                               .card = &KapreCard()});
    KapreBoss& kapre = AddKapre(level, encounter, {Brink, 0});
    KeepInSight(level.camera, kapre);
    AddWeaponHint(level, kapre, "Isulat at pulutin\nang tirador!", HintRow::SecondLeftHalf);
    AddDodgeHint(level, {&kapre}, "Items/ember", "Umatras ka!\nIwasan ang baga.", HintRow::SecondLeftHalf);
    level.manager.bossRewardId = 3002;
}

void AddWayToTheMountain(Level& level) {
    AddScenery(level, "pine", {52.6f, 0});
    Scatter(level, "fern", {51.2f, 56.8f});
    AddScenery(level, "cave-entrance", {61, 0});
    AddScenery(level, "torch", {58.6f, 0});
    AddScenery(level, "exit-arrow", {55.4f, 0});

    Object& end = AddZone(level, "Level end", {{60, 0}, {Width, Height}});
    end.Add<Level3ChapterEndTrigger>();
    // Shown or hidden is the only record of whether the reward has been claimed: the button sets
    // it and the hint reads it.
    Hide(&end);
    level.claimButton.onClick.Add(end, [&end] { Show(&end); });
    level.claimButton.onClick.Add(level.dude.health, &PlayerHealth::HideHealthBar);
    AddHint(level, "Icons/right", "Nakatulog ang Kapre at naging tulay! Tumawid papunta sa bundok.",
            [&end] { return IsShown(&end); });
}

}  // namespace

void BuildKapreBridge(Scene& scene) {
    // Wings and bird are off, as flight would carry Dude across the gorge without the bridge.
    Level level = AddLevel(scene, {.number = 3,
                                   .width = Width,
                                   .height = Height,
                                   .backdrop = Backdrop::Gorge,
                                   .start = {4, 0},
                                   .offersWings = false,
                                   .offersBird = false});
    AddGround(level, {{10.6f, -1}, {16.2f, 1.2f}});
    AddGround(level, 0, Brink);
    AddGround(level, FarSide, Width);
    AddApproach(level);
    AddArena(level);
    AddWayToTheMountain(level);
}

}  // namespace salita
