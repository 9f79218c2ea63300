/*
 * Offers the typed word to the level's own spawner first, and to the puzzle manager only if that
 * spawner is absent or refuses it.
 */
#include "Gameplay/Puzzle/WordInput.h"

#include "Gameplay/Level2/Level2ToolSpawner.h"
#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Ui/TextInput.h"

namespace salita {

void WordInput::SubmitWord() {
    if (!inputField) return;
    const std::string text = inputField->Text();
    if (level2ToolSpawner && level2ToolSpawner->TrySpawnTool(text)) {
        if (puzzleManager) puzzleManager->ClosePromptPanel();
    } else if (puzzleManager) {
        puzzleManager->TrySpawnTool(text);
    }
    // Empties the box even when the word was refused.
    inputField->SetText("");
}

}  // namespace salita
