#pragma once

#include "Kits/Play/Level.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"

namespace salita {

/// The conversation box, above the speakers' heads. It blocks the controls; its button is named "Continue dialogue".
TownDialogueManager& AddTownDialogue(Object& canvas);

/// A conversation that begins when Dude first stands, or flies, anywhere between `left` and `right`.
TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines);

}  // namespace salita
