/*
 * Steps through a list of lines, typing each one into the speaker's text box. A running typewriter
 * routine marks a line as unfinished, and a non-empty list marks a conversation as open; the other
 * methods decide by these two. Closing clears both, restores the clock and then calls the
 * callback.
 */
#include "Shell/TownDialogueManager.h"

#include "Core/Log.h"
#include "Engine/Time.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Label.h"

namespace salita {
namespace {

std::string_view NameOf(TownSpeaker speaker) {
    // Must follow the order of TownSpeaker, whose value is the index.
    constexpr std::string_view Names[] = {"Lolo", "Dude", "Nuno"};
    return Names[static_cast<int>(speaker)];
}

}  // namespace

void TownDialogueManager::OnCreate() {
    HideTextBoxes();
    Hide(dialoguePanel);
    if (continueButton) continueButton->onClick.Add(*this, &TownDialogueManager::ContinueDialogue);
}

void TownDialogueManager::StartDialogue(std::vector<TownDialogueLine> dialogueLines, std::function<void()> onComplete) {
    // Returns before anything changes, so an open conversation and its callback stay as they are.
    if (dialogueLines.empty()) return Log::Warning("No dialogue lines were provided.");

    if (pauseGameDuringDialogue) {
        // An open box has stopped time itself, and must not give that back.
        if (currentLines.empty()) previousTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    onDialogueFinished = std::move(onComplete);
    currentLines = std::move(dialogueLines);
    currentLineIndex = 0;
    Show(dialoguePanel);
    ShowCurrentLine();
}

void TownDialogueManager::ContinueDialogue() {
    // The first press during typing only reveals the whole line; the next one moves on.
    if (typewriter) return CompleteLine();
    if (++currentLineIndex < currentLines.size()) return ShowCurrentLine();
    CloseDialogue();
}

void TownDialogueManager::CloseDialogue() {
    typewriter.Stop();
    // An empty list tells StartDialogue that the clock is no longer held by an open box, so it
    // saves the scale afresh.
    currentLines.clear();
    activeDialogueText = nullptr;
    HideTextBoxes();
    Hide(dialoguePanel);
    if (pauseGameDuringDialogue) Time::SetScale(previousTimeScale);

    // Taken out first, since the callback may start another conversation.
    if (const auto onFinished = std::exchange(onDialogueFinished, {})) onFinished();
}

void TownDialogueManager::ShowCurrentLine() {
    const TownDialogueLine& line = currentLines[currentLineIndex];
    // The old routine must end before the label changes, or it would go on revealing characters in
    // the new line.
    typewriter.Stop();
    SetSpeaker(line.speaker);
    // Without a label nothing is typed, so the next ContinueDialogue goes straight to the
    // following line.
    if (!activeDialogueText) return Log::Warning("No dialogue text box is assigned for {}.", NameOf(line.speaker));

    activeDialogueText->text = line.message;
    typewriter = StartRoutine(TypeLine());
}

void TownDialogueManager::SetSpeaker(TownSpeaker speaker) {
    // Indexed by speaker, so this too must keep the enum's order.
    const Sprite frames[] = {loloDialogueFrame, dudeDialogueFrame, nunoDialogueFrame};
    SetSprite(dialogueFrameImage, frames[static_cast<int>(speaker)]);
    HideTextBoxes();
    activeDialogueText = speaker == TownSpeaker::Dude ? dudeDialogueText : loloNunoDialogueText;
    Show(activeDialogueText);
}

void TownDialogueManager::HideTextBoxes() {
    Hide(loloNunoDialogueText);
    Hide(dudeDialogueText);
}

Routine TownDialogueManager::TypeLine() {
    const int totalVisibleCharacters = activeDialogueText->CharacterCount();
    // Counts from 0 to the total inclusive: three characters take four steps, about 0.14 seconds
    // at the default delay. The label is tested again after each wait, as it may be gone by then.
    for (int count = 0; count <= totalVisibleCharacters && activeDialogueText; ++count) {
        activeDialogueText->maxVisibleCharacters = count;
        co_await RealSeconds(typingDelay);
    }
    // Also clears the typewriter handle, so that the next press advances instead of completing
    // again.
    CompleteLine();
}

void TownDialogueManager::CompleteLine() {
    typewriter.Stop();
    if (activeDialogueText) activeDialogueText->maxVisibleCharacters = Label::AllCharacters;
}

}  // namespace salita
