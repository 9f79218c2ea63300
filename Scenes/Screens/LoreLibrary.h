#pragma once

#include "Classroom/LoreCardsLibraryController.h"

namespace salita {

/// The library of lore cards, hidden until the `openLibraryButton` that the caller gives it is pressed.
LoreCardsLibraryController& AddLoreLibrary(Object& canvas);

}  // namespace salita
