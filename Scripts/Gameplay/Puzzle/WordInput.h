#pragma once

#include "Engine/Component.h"

namespace salita {

class Level2ToolSpawner;
class PuzzleManager;
class TextInput;

/// Hands what was typed into the word box to whoever can make it.
class WordInput : public Component {
public:
    Ref<TextInput> inputField;
    Ref<PuzzleManager> puzzleManager;
    Ref<Level2ToolSpawner> level2ToolSpawner;  // asked first, where a scene has one

    void SubmitWord();
};

}  // namespace salita
