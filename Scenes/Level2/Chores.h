#pragma once

#include <string>

#include "Kits/Interface/Controls.h"
#include "Kits/Play/Guide.h"
#include "Kits/World/Props.h"

/// What the village's scenes share: a gate that opens once a chore is done.
namespace salita {

class Level2Chore;

/// A gate that keeps tools on this side of it, and a sign before it that says `whileShut` until the gate opens.
Gate AddGateWithSign(Level& level, float x, std::string whileShut, std::string_view picture);

/// A chore's panel and prompt, and the exit that the panel's button opens together with the gate.
void AddChoreEnding(Level& level, Level2Chore& chore, std::string portrait, const Gate& gate, std::string nextScene);

}  // namespace salita
