/*
 * Asks IsGoalMet each frame until it first says yes, then runs Complete once and stops asking.
 */
#include "Gameplay/Level2/Level2Challenge.h"

#include "StudentSystem/StudentAccountDatabase.h"
#include "Ui/Label.h"

namespace salita {

void Level2Challenge::OnStart() {
    Hide(successPanel);
    RefreshCoinIndicator();
}

void Level2Challenge::OnFrame() {
    if (completionTriggered || !IsGoalMet()) return;
    // Set before Complete runs, so IsComplete already holds inside it.
    completionTriggered = true;
    Complete();
}

void Level2Challenge::RefreshCoinIndicator() const {
    SetText(coinIndicatorText, std::to_string(StudentAccountDatabase::GetActiveStudentCoins()));
}

void Level2Challenge::ShowPrompt(Object* panel, Label* label, const std::string& message) {
    Show(label);
    SetText(label, message);
    // Lifts any limit left on the label, so that the message shows whole.
    if (label) label->maxVisibleCharacters = Label::AllCharacters;
    Show(panel);
}

}  // namespace salita
