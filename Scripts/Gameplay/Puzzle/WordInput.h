#pragma once

#include "Engine/Component.h"

namespace salita {

class PuzzleManager;
class TextInput;

/// Hands what was typed into the word box to whoever can make it.
class WordInput : public Component {
public:
    Ref<TextInput> inputField;
    Ref<PuzzleManager> puzzleManager;

    void SubmitWord();
};

}  // namespace salita
