#include "Gameplay/Puzzle/WordInput.h"

#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Ui/TextInput.h"

namespace salita {

void WordInput::SubmitWord() {
    if (!inputField) return;
    const std::string text = inputField->Text();
    if (puzzleManager) puzzleManager->TrySpawnTool(text);
    inputField->SetText("");
}

}  // namespace salita
