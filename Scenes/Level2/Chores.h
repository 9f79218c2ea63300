#pragma once

#include <string>

#include "Kits/Interface/Controls.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"

namespace salita {

class Level2Chore;

/// Someone who turns to look at Dude.
Object& AddOnlooker(Level& level, std::string name, std::string_view character, Vec2 foot);

/// A hidden button between the thumbs, for what can be done at one place.
Button& AddTaskButton(Level& level, std::string caption, std::string icon);

/// A gate that keeps tools on this side of it, and a sign before it that says `whileShut` until the gate opens.
Gate AddGateWithSign(Level& level, float x, std::string whileShut, std::string_view picture);

/// A chore's panel and prompt, and the exit that the panel's button opens together with the gate.
void AddChoreEnding(Level& level, Level2Chore& chore, std::string portrait, const Gate& gate, std::string nextScene);

}  // namespace salita
