#pragma once

#include "Kits/Play/Level.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"

namespace salita {

/// The conversation box, above the speakers' heads. It blocks the controls; its button is named "Continue dialogue".
TownDialogueManager& AddTownDialogue(Object& canvas);

/// The same in a level, whose HUD is unseen during a conversation, since the frame would cut across it.
TownDialogueManager& AddTownDialogue(Level& level);

/// A conversation that begins when Dude first stands, or flies, anywhere between `left` and `right`.
TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines);

}  // namespace salita
