/*
 * Builds a village where a talk, not a chore, opens the way on. BuildLolosVillage lays out the
 * scenery, then the gate and the exit, and last the talk, whose end hides the marker, opens the
 * gate and unlocks the exit. The guide keeps no state of its own: it asks whether the gate is open
 * to know if the talk is over.
 */
#include "Kits/Play/ChoreTools.h"
#include "Kits/Play/TownDialogue.h"
#include "Kits/World/Terrain.h"
#include "Level2/Chores.h"
#include "Level2/Level2.h"
#include "Shell/CameraFollow.h"
#include "Shell/CameraMaxXSceneExit.h"

namespace salita {
namespace {

// The talk zone, the gate, the arrow and the exit are placed from LoloX and GateX, so moving
// either constant moves what belongs to it.
constexpr float Width = 50, LoloX = 22, GateX = 44;

// Lolo names the errands in the order of the scenes: the yard comes next, and its ending leads to
// the forest.
std::vector<TownDialogueLine> LolosStory() {
    using enum TownSpeaker;
    return {
        {Dude, "Mano po, Lolo! Nawawala po si Bunso. Naglalaro lang po kami kahapon malapit sa punso."},
        {Lolo, "Kaawaan ka ng Diyos, apo. Huwag kang matakot. Itinago ni Nuno ang kapatid mo."},
        {Dude, "Bakit po? Nagsabi naman po kami ng “Tabi-tabi po!”"},
        {Lolo,
         "Malungkot at galit si Nuno. Nagtapon ng basura ang mga tao sa lupa niya, at pinutol pa nila ang mga puno."},
        {Dude, "Kawawa naman po siya. Ano po ang maitutulong ko?"},
        {Lolo, "Linisin mo muna ang bakuran ni Aling Fely. Pagkatapos, magtanim ka ng mga puno sa gubat."},
        {Lolo, "Pagsapit ng gabi, puntahan mo si Nuno sa punso. Maging magalang ka, ha?"},
        {Dude, "Opo, Lolo! Iuuwi ko po si Bunso."},
    };
}

void AddVillage(Level& level) {
    AddScenery(level, "bamboo-clump", {0.8f, 0});
    AddScenery(level, "bahay-kubo", {5.2f, 0});
    // The platform is what he stands on, and the house is only scenery, so the two must be moved
    // together.
    AddPlatform(level, 4.5f, 5.9f, 4.02f);
    AddScenery(level, "banana-plant", {8.4f, 0});
    AddSign(level, {11.6f, 0}, "Sa kanan ang bahay ni Lolo.", "Portraits/lolo");
    AddScenery(level, "well", {15.2f, 0});
    AddScenery(level, "coconut-palm", {17, 0}, {.flip = true});

    AddScenery(level, "lolo-house", {25.6f, 0}, {1.1f});
    AddPlatform(level, 24, 25.5f, 4.74f);
    AddScenery(level, "bench", {18.6f, 0});
    AddScenery(level, "chicken", {29.2f, 0}, {.flip = true});
    AddScenery(level, "chicken", {30.4f, 0}, {0.75f});
    AddScenery(level, "mango-tree", {32.6f, 0});
    AddPlatform(level, 32.7f, 34.8f, 2.02f);
    for (const float x : {35.0f, 37.0f}) AddScenery(level, "fence", {x, 0});
    AddScenery(level, "carabao", {36.4f, 0}, {.flip = true});
    AddScenery(level, "bamboo-clump", {49, 0}, {.flip = true});

    Scatter(level, "flowers", {2.4f, 13.8f, 31.4f, 45.6f});
    Scatter(level, "bush", {9.4f, 38.6f});
    Scatter(level, "grass-tuft", {3.6f, 7.4f, 12.8f, 16.5f, 23, 28.4f, 34, 39.8f, 42.6f, 48});
}

}  // namespace

void BuildLolosVillage(Scene& scene) {
    Level level = AddLevel(
        scene, {.number = 2, .width = Width, .backdrop = Backdrop::Village, .start = {6.5f, 0}, .startsTimer = true});
    AddGround(level, 0, Width);
    AddToolWords(level);
    AddVillage(level);
    Object& marker = AddMarker(AddOnlooker(level, "Lolo", "lolo", {LoloX, 0}), "arrow-marker", {0, 2.1f});

    const Gate gate = AddGateWithSign(level, GateX, "Kausapin muna si Lolo.", "Portraits/lolo");
    AddScenery(level, "exit-arrow", {GateX + 2.8f, 0});
    auto& exit = scene.Add("Exit").Add<CameraMaxXSceneExit>();
    exit.nextSceneName = "Level2.1_FelyBackyard";
    // The offset counts from the camera's right limit, which is therefore subtracted. The sum
    // comes to 46.8, the place of the arrow: with a limit of 40 the offset would be 6.8.
    exit.exitOffset = GateX + 2.8f - level.camera.maxX;

    // The zone runs from 20.2 to 24, around Lolo at 22 and well short of the gate.
    AddTalk(level, AddTownDialogue(level), LoloX - 1.8f, LoloX + 2, LolosStory())
        .onDialogueEnded.Add(exit, [gate, &exit, &marker] {
            Hide(&marker);
            gate.Open();
            exit.UnlockExit();
        });

    AddGuide(level, [gate, &hands = level.dude.hands]() -> Advice {
        // Tested first, so that a ride on the bird after the talk no longer brings up the hint to
        // get off.
        if (IsShown(gate.opened)) return {"Portraits/fely", "Pumunta sa bakuran ni Aling Fely.\nNasa kanan ang daan."};
        if (hands.IsRidingBird()) return {"Icons/drop", "Bumaba sa ibon para makausap si Lolo."};
        return {"Portraits/sibling", "Nawawala si Bunso!\nMagtanong kay Lolo."};
    });
}

}  // namespace salita
