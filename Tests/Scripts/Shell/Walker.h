#pragma once

#include "Engine/Scene.h"
#include "Gameplay/Layers.h"
#include "Physics/Body.h"
#include "Support/Playtest.h"

namespace salita {

/// The least that a zone takes for the player: a tagged body whose collider is on an untagged child.
inline void AddWalker(Scene& scene, std::string name = "Walker", std::string tag = PlayerTag) {
    Object& walker = scene.Add(std::move(name), {-10, 0});
    walker.tag = std::move(tag);
    walker.Add<Body>().gravityScale = 0;
    walker.AddChild("Feet").Add<Collider>();
}

/// A trigger area at the origin.
template <class Zone>
Zone& AddTestZone(Scene& scene) {
    Object& zone = scene.Add("Zone");
    zone.Add<Collider>().isTrigger = true;
    return zone.Add<Zone>();
}

inline void StepIntoZone(Playtest& game, std::string_view name = "Walker") {
    for (const float x : {-10.0f, 0.0f}) {
        game.Find(name).SetPosition({x, 0});
        game.Run(0.05f);
    }
}

}  // namespace salita
