/*
 * Shows the given state's picture; the fill stays as it was when that state has no look.
 */
#include "Classroom/QuizButtonLook.h"

#include "Ui/Box.h"

namespace salita {

void QuizButtonLook::ShowState(QuizState state) const {
    for (const auto& [itsState, look] : looks) SetShown(look.picture, itsState == state);
    if (looks.contains(state)) Get<Box>()->style.fill = looks.at(state).color;
}

}  // namespace salita
