#pragma once

#include "Graphics/Camera.h"
#include "Kits/World/Props.h"
#include "Kits/World/Terrain.h"
#include "Support/Playthrough.h"

namespace salita {

/// A flat level with every word on offer and Dude at x = `Start`, to which a test adds what it is about.
class Yard : public Playthrough {
protected:
    static constexpr float Start = 10;

    void Open(const std::function<void(Level&)>& furnish = [](Level&) {}) {
        game.Build([this, furnish](Scene& scene) {
            level.emplace(AddLevel(scene, {.start = {Start, 0}}));
            AddGround(*level, 0, level->plan.width);
            furnish(*level);
        });
        game.Run(0.3f);
    }

    PuzzleManager& Manager() { return level->manager; }
    PlayerPickup& Hands() { return level->dude.hands; }
    Vec2 Velocity() { return game.Dude().Get<Body>()->velocity; }

    /// How high his feet get in that time.
    float Peak(float seconds) {
        float peak = game.Feet().y;
        game.RunUntil([&] { return peak = std::max(peak, game.Feet().y), false; }, seconds);
        return peak;
    }

    /// The switched-on objects of that name, oldest first.
    std::vector<Object*> All(std::string_view name) {
        std::vector<Object*> all;
        for (const auto& object : game.GetEngine().runtime.Objects()) {
            if (object->IsAlive() && object->IsActive() && object->name == name) all.push_back(object.get());
        }
        return all;
    }

    static Vec2 OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }

    std::optional<Level> level;
};

}  // namespace salita
