#pragma once

#include "Shell/TownDialogueManager.h"

namespace salita {

/// The conversation box, above the speakers' heads. It blocks the controls; its button is named "Continue dialogue".
TownDialogueManager& AddTownDialogue(Object& canvas);

}  // namespace salita
