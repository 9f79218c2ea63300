#pragma once

#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Kits/Play/Dude.h"
#include "Kits/Play/Hud.h"
#include "Kits/World/Backdrops.h"
#include "Kits/World/Pictures.h"
#include "Shell/CameraFollow.h"

namespace salita {

/// A level runs from x = 0 to `width`, with its main ground at y = 0. Dude jumps 1.7 high and 3.4 far; a trampoline
/// throws him 6.8 each way; a bridge is 5 long and a ladder 4 high.
struct LevelPlan {
    int number = 1;  // 1, 2, 3, 41 or 42: what its rewards and its timer go by
    float width = 40;
    float height = 12;  // of the unseen ceiling
    float lowest = 0;   // the lowest floor that Dude stands or swims on
    Backdrop backdrop = Backdrop::Town;
    Vec2 start{3, 0};  // Dude's feet
    bool startsTimer = false;
    bool offersWings = true;
    bool offersBird = true;
};

/// What every level scene has. Build the rest with Kits/World/Terrain.h and Kits/World/Props.h.
struct Level {
    Scene& scene;
    LevelPlan plan;
    Dude dude;
    CameraFollow& camera;
    PuzzleManager& manager;
    Hud hud;
    Object& panels;  // the canvas for whatever must block the HUD
    Button& continueButton;
    Button& claimButton;
};

/// Dude, the camera, the backdrop, the walls at both ends, the HUD, the words and the reward panels. No ground.
Level AddLevel(Scene& scene, const LevelPlan& plan);

/// For drowning or a toxic potion. Its button, "Try again", restarts the scene.
Object& AddGameOverPanel(Level& level, std::string name, std::string picture, std::string text);

/// Dude's health bar, his defeat panel and his checkpoint. Returns the panel's button, "Respawn", for the caller to
/// bind. Under a tally, the bar goes in row 1.
Button& AddDefeat(Level& level, Vec2 checkpointFeet, int barRow = 0);

}  // namespace salita
