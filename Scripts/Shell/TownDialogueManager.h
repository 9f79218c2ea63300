#pragma once

#include "Engine/Component.h"
#include "Graphics/Sprite.h"
#include "Shell/TownDialogueLine.h"

namespace salita {

class Button;
class Image;
class Label;

/// The box that types out a conversation, a line at a time, while the game waits.
class TownDialogueManager : public Component {
public:
    Ref<Object> dialoguePanel;  // shown exactly while a conversation is open
    Ref<Image> dialogueFrameImage;
    Ref<Button> continueButton;
    Ref<Label> loloNunoDialogueText;  // their portraits are on the right
    Ref<Label> dudeDialogueText;      // his is on the left
    Sprite loloDialogueFrame;
    Sprite dudeDialogueFrame;
    Sprite nunoDialogueFrame;
    float typingDelay = 0.035f;  // real seconds for each character
    bool pauseGameDuringDialogue = true;

    /// Replaces a conversation that is open, whose callback is then never called.
    void StartDialogue(std::vector<TownDialogueLine> dialogueLines, std::function<void()> onComplete = {});

    /// Completes the line that is being typed, or else goes on to the next, or else closes.
    void ContinueDialogue();
    void CloseDialogue();

private:
    void OnCreate() override;

    void ShowCurrentLine();
    void SetSpeaker(TownSpeaker speaker);
    void HideTextBoxes();
    Routine TypeLine();
    void CompleteLine();

    std::vector<TownDialogueLine> currentLines;
    std::size_t currentLineIndex = 0;
    Ref<Label> activeDialogueText;
    RoutineHandle typewriter;
    float previousTimeScale = 1;
    std::function<void()> onDialogueFinished;
};

}  // namespace salita
