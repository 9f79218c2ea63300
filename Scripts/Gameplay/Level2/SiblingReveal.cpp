/*
 * Watches the cue and the dialogue panel on each frame and latches what it has seen, one flag
 * after another, until the derived class has placed the sibling.
 */
#include "Gameplay/Level2/SiblingReveal.h"

#include "Core/Log.h"
#include "Shell/AudioManager.h"

namespace salita {

void SiblingReveal::OnFrame() {
    if (siblingRevealed) return;
    cueWasShown = cueWasShown || IsShown(Cue());
    // Dialogues that open before the cue has been shown, or while it still is, don't count. The
    // bare Cue() test keeps a missing object from passing for a hidden one.
    if (cueWasShown && !finalDialogueStarted && Cue() && !IsShown(Cue()) && IsShown(dialoguePanel)) {
        finalDialogueStarted = true;
        Log::Info("{}", dialogueStartedLine);
    }
    if (finalDialogueStarted && !IsShown(dialoguePanel)) siblingRevealed = TryReveal();
}

bool SiblingRevealAfterFinalDialogue::TryReveal() {
    if (!player || !siblingObject) {
        Log::Error("Player or Sibling Object is not assigned to FinalDialogueSequence.");
        return false;
    }
    // With the default offset, a player at (3, 1) gets the sibling at (4.2, 1).
    siblingObject->DetachAt(player->Position() + siblingOffset);
    Show(siblingObject);
    AudioManager::PlaySuccess();
    Log::Info("Dude's sibling appeared after the final dialogue.");
    return true;
}

bool SiblingRevealAfterJarDialogue::TryReveal() {
    if (!siblingObject || !siblingSpawnPoint) {
        Log::Error("{}", siblingObject ? "Sibling Spawn Point is not assigned." : "Sibling Object is not assigned.");
        return false;
    }
    siblingObject->DetachAt(siblingSpawnPoint->Position());
    siblingObject->SetRotation(siblingSpawnPoint->WorldPose().rotation);
    Show(siblingObject);
    if (playSuccessSound) AudioManager::PlaySuccess();
    Log::Info("Dude's sibling appeared beside Nuno.");
    return true;
}

}  // namespace salita
