/*
 * Builds the mountain stages' lights, chasms and stage ends out of scenery, mist and zones.
 * Torches and crystals both stand on the same glow, so a change to it alters both.
 */
#include "Mountain/Trail.h"

#include "Effects/PulseEffect.h"
#include "Gameplay/Exits/LevelEnds.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"

namespace salita {

void AddGlow(Level& level, Vec2 centre, float radius, Color color) {
    Object& glow = AddScenery(level, "glow", centre, {.scale = radius, .pivot = Pivot::Middle});
    glow.Get<SpriteRenderer>()->color = color;
    glow.Get<SpriteRenderer>()->sortingOrder = -2;
    glow.Add<PulseEffect>().pulseSpeed = 2 + std::fmod(centre.x, 1.5f);  // so that neighbours are out of step
}

void AddTorches(Level& level, std::initializer_list<float> places, float y) {
    for (const float x : places) {
        AddGlow(level, {x, y + 1.5f}, 2.2f, Theme::Gold);
        AddScenery(level, "torch", {x, y});
    }
}

void AddCrystals(Level& level, std::initializer_list<float> places, float y) {
    // Each call starts again from blue, so three places give blue, violet, blue.
    for (bool isBlue = true; const float x : places) {
        AddGlow(level, {x, y + 0.7f}, 1.6f, isBlue ? Theme::Sky : Theme::Violet);
        AddScenery(level, isBlue ? "crystal-1" : "crystal-2", {x, y});
        isBlue = !isBlue;
    }
}

void AddChasm(Level& level, Vec2 leftBank, float right, float setBack) {
    AddMist(level, {{leftBank.x, Bedrock}, {right, leftBank.y - 1}}, Theme::NightMist);
    // The zone lies from 4 to 9 below the left bank, so a shallow dip is not taken for a fall.
    // With the bank at x 48 and the default set-back of 1.2, a fall returns to x 46.8.
    AddRespawnZone(level, {{leftBank.x, leftBank.y - 9}, {right, leftBank.y - 4}}, leftBank - Vec2{setBack, 0});
}

void AddStageEnd(Level& level, float x, std::string nextScene) {
    const LevelPlan& plan = level.plan;
    // Reaches from the lowest floor to the plan's full height, so a jump does not pass over it.
    auto& end =
        AddZone(level, "Stage end", {{x, plan.lowest}, {plan.width, plan.height}}).Add<Level4ChapterEndTrigger>();
    end.completedLevelNumber = plan.number;
    end.chapterCompleteSceneName = std::move(nextScene);
}

}  // namespace salita
