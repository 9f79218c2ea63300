/*
 * Plays the two mountain stages, the cave with its garden and river and the climb to the summit,
 * as chains of small steps. Each step starts where the one before it left Dude, and many positions
 * are fixed numbers, so the order matters and a change to a scene's layout must be followed here.
 * Falls on the stepping stones are part of the play: they are measured and handed up to the
 * caller.
 */
#include "Playthroughs/MountainSteps.h"

#include "Gameplay/Bosses/Boss.h"
#include "Gameplay/Player/PlayerMovement.h"
#include "Physics/Body.h"
#include "Playthroughs/FightSteps.h"
#include "Support/LevelSteps.h"

namespace salita {

void BrewThePotion(Player& game) {
    game.StandAt(84);
    game.TypeAndTake("gunting", "Gunting(Clone)");
    CutHerbs(game, {90.2f, 93.6f, 98, 101.4f, 108.2f, 111.6f});
    game.StandAt(114.4f);
    game.WalkTo(113.8f);
    ClimbALadder(game, game.Feet().y + 3.9f);
    CutHerbs(game, {109.2f, 105.6f});
    game.Screenshot("mountain/garden");

    game.StandAt(117);
    game.WalkTo("Cauldron");
    game.Run(1.5f);
    game.Screenshot("mountain/sirena");
    game.Tap("Jump");
    game.WaitForText("Ligtas ang potion!");
    ContinueAndClaim(game);
}

namespace {

void SwimTheRiver(Player& game) {
    game.WalkTo(132.3f);
    // Up to the last leg, neighbouring bends share one coordinate, so he swims straight across or
    // straight up and down: from (132.3, 2.3) to (137.4, 2.3), then to (137.4, 5.1).
    for (const Vec2 bend : {Vec2{132.3f, 2.3f}, Vec2{137.4f, 2.3f}, Vec2{137.4f, 5.1f}}) game.SteerTo(bend);
    game.Screenshot("mountain/river");
    for (const Vec2 bend : {Vec2{142.6f, 5.1f}, Vec2{142.6f, 2.3f}, Vec2{147.8f, 2.3f}, Vec2{149.3f, 6.6f}})
        game.SteerTo(bend);
    game.StandAt(153);
    game.Screenshot("mountain/way-out");
}

}  // namespace

void BreakTheBoulders(Player& game) {
    game.TypeAndTake("palakol", "Axe(Clone)");
    // He stops 1.4 short of each boulder, at 14.8, 22.8 and 30.8, and goes on after three swings.
    for (const float boulder : {16.2f, 24.2f, 32.2f}) {
        game.StandAt(boulder - 1.4f);
        for (int swing = 0; swing < 3; ++swing) {
            game.Tap("Use");
            game.Run(0.3f);
        }
    }
    game.StandAt(36);
    game.Tap("Drop");
}

void ClimbToTheGarden(Player& game) {
    for (const char* point : {"Bridge point 1", "Bridge point 2"}) {
        game.StandAt(game.Find(point).Position().x - 4);
        LayABridge(game, point);
    }
    game.Screenshot("mountain/chasms");
    game.StandAt(64);
    ClimbALadder(game, game.Feet().y + 3.9f);
    game.StandAt(72.6f);
    BounceTo(game, 79.4f);

    game.WalkTo(78.7f);
    BounceTo(game, 71.2f);
    // The coin may be gone already, and then there is nothing to walk to.
    if (FindByName("Hidden coin")) game.WalkTo("Hidden coin");
    TakeTheHiddenCoin(game);
    game.StandAt(72.8f);
    game.JumpTo(78.4f);
}

void PlayLevel4(Player& game) {
    game.Screenshot("mountain/cave");
    game.WalkTo("Lolo");
    HearOut(game);
    game.StandAt(11);
    BreakTheBoulders(game);
    ClimbToTheGarden(game);
    BrewThePotion(game);
    SwimTheRiver(game);
    game.WalkTo("Stage end");
    game.WaitForScene("ChapterCompleteScene");
}

namespace {

constexpr float Camp = -7, Ridge = -3.4f;
constexpr float Brinks[] = {29, 33.85f, 38.7f};  // of the near bank and of each stepping stone

/// Runs at the brink and jumps at `takeOff`, and lets go once he is down. Returns where he fell, if he did.
std::optional<Vec2> RunAndJump(Player& game, float takeOff) {
    // Below -4.4, one under the ridge, he counts as fallen.
    const auto hasFallen = [&] { return game.Feet().y < Ridge - 1; };
    const Playtest::Finger finger = game.Hold("Right");
    while (game.Feet().x < takeOff && !hasFallen()) game.Frame();
    // A late `takeOff` may lie past the brink, and then he can drop before he reaches it and has
    // nothing to jump from.
    if (!hasFallen()) game.Tap("Jump");
    // Waits for the way down before the ground: right after the tap he may still count as
    // grounded, and the second wait would end at once.
    game.RunUntil([&] { return hasFallen() || game.Dude().Get<Body>()->velocity.y < -0.1f; }, 2);
    game.RunUntil([&] { return hasFallen() || game.Dude().Get<PlayerMovement>()->IsGrounded(); }, 2);
    game.Lift(finger);
    // He may still slide off a stone after landing, so standing still is what counts, not the
    // first touch.
    game.WaitUntil("a landing or a fall", [&] {
        return hasFallen() || (game.Dude().Get<PlayerMovement>()->IsGrounded() &&
                               std::abs(game.Dude().Get<Body>()->velocity.x) < 0.01f);
    });
    if (!hasFallen()) return std::nullopt;
    // Must be read before he is put back, as the caller subtracts the place where he then stands.
    const Vec2 fall = game.Feet();
    game.WaitUntil("Dude to be put back", [&] { return !hasFallen(); });
    game.WaitUntilStanding();
    return fall;
}

}  // namespace

void ClimbTheCliff(Player& game) {
    game.StandAt(18.8f);
    game.Type("hagdan");
    game.Drag("Stairs(Clone)", Vec2{20.4f, Camp + 2});
    game.WalkTo(game.Newest("Stairs(Clone)").Position().x);
    game.Press("Up", 1);
    game.Screenshot("mountain/cliff-ladder");
    game.Press("Up", 1);
    game.StandAt(23);
}

std::vector<float> JumpTheStones(Player& game, std::minstd_rand& dice) {
    std::vector<float> setBacks;
    const auto between = [&](float least, float most) { return std::uniform_real_distribution(least, most)(dice); };
    for (const float brink : Brinks) {
        // Repeats the jump until he is past the brink. For the one at 29 he starts between 26.8
        // and 27.8 and takes off between 27 and 30; if the take-off lies behind the start, he
        // jumps at once.
        while (game.Feet().x < brink) {
            game.StandAt(brink - between(1.2f, 2.2f));
            if (const auto fall = RunAndJump(game, brink - between(-1, 2))) setBacks.push_back(fall->x - game.Feet().x);
        }
    }
    return setBacks;
}

std::vector<float> ClimbTheMountain(Player& game, unsigned seed) {
    game.WalkTo("Nuno");
    HearOut(game);
    ClimbTheCliff(game);
    std::minstd_rand dice(seed);
    std::vector<float> setBacks = JumpTheStones(game, dice);

    game.StandAt(45.6f);
    game.Type("malaking tulay");
    game.Drag("Bridge(Clone)", "Bridge point");
    game.StandAt(56.8f);
    game.Type("trampolin");
    game.WalkTo("Hidden coin");
    TakeTheHiddenCoin(game);

    game.StandAt(63);
    game.Type("hagdan");
    // Read before the second ladder is typed, since that one is then the newest.
    const Vec2 lower = game.Newest("Stairs(Clone)").Position();
    game.Type("hagdan");
    game.Drag("Stairs(Clone)", lower + Vec2{0, 3});
    game.WalkTo(lower.x);
    game.ClimbTo(4.2f);
    game.StandAt(74.4f);
    return setBacks;
}

// Also starts each new challenge after a defeat, as the intro then comes up again.
void EnterTheBattle(Player& game) {
    game.WalkTo(78.6f);
    game.Tap("Continue intro");
}

void FaceBothCreatures(Player& game) {
    game.TypeAndTake("bawang", "Garlic(Clone)");
    EnterTheBattle(game);
}

void Beat(Player& game, std::string_view creature, std::string_view button) {
    Child child{.dodge = Child::Dodge::StepBack};
    if (!Fight(game, child, button, *game.Find(creature).Get<Boss>())) game.Fail(fmt::format("the {} won", creature));
}

namespace {

/// From the fall of the second creature to "EndingScene".
void GoOnToTheFlag(Player& game) {
    game.WaitForButton("Close victory");
    game.Screenshot("mountain/victory");
    game.Tap("Close victory");
    game.WalkTo(92);
    game.Screenshot("mountain/kapre-bridge");

    game.WalkTo("Sibling");
    game.Run(3);
    game.Screenshot("mountain/welcome");
    HearOut(game);
    game.StandAt(117);
    game.Screenshot("mountain/flag");
    game.WalkTo("Stage end");
    game.WaitForScene("EndingScene");
}

}  // namespace

// Takes the slingshot without dropping the garlic first, whereas PlayLevel5AsAChild taps Drop
// between its weapons.
void WinTheSummit(Player& game) {
    Beat(game, "Manananggal", "Throw");
    game.WaitForButton("Drop");
    game.TypeAndTake("tirador", "Tirador(Clone)");
    Beat(game, "Kapre", "Shoot");
    GoOnToTheFlag(game);
}

std::vector<float> PlayLevel5AsAChild(Player& game, unsigned seed) {
    game.Screenshot("mountain/camp");
    std::vector<float> setBacks = ClimbTheMountain(game, seed);
    game.Screenshot("mountain/before-the-battle");
    game.TypeAndTake("tirador", "Tirador(Clone)");
    EnterTheBattle(game);
    game.Run(1);
    game.Screenshot("mountain/battle");
    Beat(game, "Kapre", "Shoot");
    game.Tap("Drop");
    game.TypeAndTake("bawang", "Garlic(Clone)");
    Beat(game, "Manananggal", "Throw");
    GoOnToTheFlag(game);
    game.Run(3);
    game.Screenshot("mountain/ending");
    game.Tap("Skip");
    game.WaitForScene("ChapterCompleteScene");
    return setBacks;
}

// Gives up the list of falls to fit the plain function of one Player that the monkey's guides
// hold.
void PlayLevel5(Player& game) {
    PlayLevel5AsAChild(game, 1);
}

}  // namespace salita
