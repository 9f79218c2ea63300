#pragma once

#include "Kits/Play/Level.h"

namespace salita {

class SceneExitTrigger;

/// From the foot of a signboard to the middle of its board, which is high enough to be read over Dude's head.
constexpr float SignBoardHeight = 2.5f;

struct SceneryLook {
    float scale = 1;
    bool flip = false;
    int depth = Depth::Scenery;
    Vec2 pivot = Pivot::Foot;
};

/// A picture of Art/Scenery that stands at `foot`. It is only a picture.
Object& AddScenery(Level& level, std::string_view picture, Vec2 foot, const SceneryLook& look = {});

/// Several of one picture on the ground at `y`, each turned and sized a little differently.
void Scatter(Level& level, std::string_view picture, std::initializer_list<float> places, float y = 0);

/// Ferns and vines that grow out of a face of rock.
void AddCliffPlants(Level& level, std::initializer_list<Vec2> roots, Color tint = {});

/// Someone of Art/Characters, idling.
Object& AddPerson(Level& level, std::string name, std::string_view character, Vec2 foot, bool facesLeft = true);

/// Someone who turns to look at Dude.
Object& AddOnlooker(Level& level, std::string name, std::string_view character, Vec2 foot);

/// A few words, with room for about 40 letters, and a small picture on top.
Object& AddSign(Level& level, Vec2 foot, std::string text, std::string_view picture = {});

/// Two lines on a post that rises from behind the parent.
void AddPlacard(Object& parent, std::string heading, std::string detail, Color rim);

/// A small round badge.
void AddNumberTag(Object& parent, Vec2 at, std::size_t number);

/// A bobbing marker: "tap-marker" says that something can be tapped, "arrow-marker" that it is the way.
Object& AddMarker(Object& parent, std::string_view marker, Vec2 at);

Object& AddHiddenCoin(Level& level, Vec2 at, int rewardId);

/// A way that is shut from the ground to the ceiling until `Open`. Cheap to copy into a button's listener.
struct Gate {
    Ref<Object> shut;
    Ref<Object> opened;

    void Open() const;
};

/// `picture` is "gate" or "old-gate".
Gate AddGate(Level& level, Vec2 foot, std::string_view picture = "gate");

/// An arrow, and a zone from there to the level's right end that leads on to another scene. It starts locked.
SceneExitTrigger& AddExit(Level& level, Vec2 foot, std::string nextScene);

/// The same behind a gate. Both open when the child goes on from the level's success panel.
void AddGatedExit(Level& level, const Gate& gate, Vec2 foot, std::string nextScene);

}  // namespace salita
