#include "Playthroughs/Level1Steps.h"

namespace salita {

void FetchAndDeliverTheLaundry(Player& game) {
    game.Tap("Close tutorial");
    game.TapObject("Aling Linda");
    game.Screenshot("level1/dialogue");
    game.Tap("Close dialogue");

    game.TypeAndTake("panungkit", "Panungkit(Clone)");
    game.WalkTo(24.2f);
    game.Screenshot("level1/clothesline");
    game.JumpTo(24.4f);
    game.Run(1);
    game.WalkTo(26);
    game.WaitForText("Sinampay: 2/5");
    game.Tap("Drop");

    game.WalkTo(32);
    game.Type("hagdan");
    game.WalkTo("Stairs(Clone)");
    game.ClimbTo(3.9f);
    game.Screenshot("level1/stairs");
    game.WalkTo(38);
    game.WaitForText("Sinampay: 3/5");

    game.WalkTo(43.5f);
    game.Type("trampolin");
    game.WalkTo(46.4f);
    game.WaitForText("Sinampay: 4/5");
    game.Screenshot("level1/trampoline");

    game.WalkTo(54);
    game.WaitUntilStanding();
    game.TypeAndTake("pakpak", "Wings(Clone)");
    game.SteerTo("Laundry in the tall tree");
    game.WaitForText("Sinampay: 5/5");
    game.Screenshot("level1/wings");

    game.SteerTo({1.5f, 7.5f});
    game.SteerTo("Hidden coin");
    game.Screenshot("level1/reward");
    game.Tap("Claim");
    game.SteerTo({4, 0.8f});
    game.Tap("Drop");
    game.WalkTo("Aling Linda");
    game.Screenshot("level1/success");
    game.Tap("Continue");
    if (game.CanTap("Claim")) game.Tap("Claim");
}

void CrossTheRiver(Player& game) {
    game.WalkTo("Warning sign");
    game.WaitUntilStanding();
    game.Type("tulay");
    game.Drag("Bridge(Clone)", "Bridge point");
    game.WalkTo("Bridge point");
    game.Screenshot("level1/river");
    game.WalkTo("Far bank");
    game.WaitForText("You crossed the river.");
    game.Screenshot("level1/river-crossed");
    game.Tap("Close river panel");
}

}  // namespace salita
