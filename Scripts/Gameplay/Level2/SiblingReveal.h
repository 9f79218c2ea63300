#pragma once

#include "Engine/Component.h"

namespace salita {

/// Brings Dude's sibling back when Nuno's last dialogue closes. That is the one which is open after a cue, something
/// that is shown only while Nuno waits for the jar, has come and gone.
class SiblingReveal : public Component {
public:
    Ref<Object> dialoguePanel;
    Ref<Object> siblingObject;

protected:
    /// `line` is logged when the last dialogue opens.
    explicit SiblingReveal(const char* line) : dialogueStartedLine(line) {}

    virtual const Object* Cue() const = 0;

    /// Tried on every frame until it succeeds.
    virtual bool TryReveal() = 0;

private:
    void OnStart() override { Hide(siblingObject); }
    void OnFrame() override;

    const char* dialogueStartedLine;
    bool cueWasShown = false;
    bool finalDialogueStarted = false;
    bool siblingRevealed = false;
};

/// Goes by Nuno's zone, and puts the sibling beside Dude.
class SiblingRevealAfterFinalDialogue : public SiblingReveal {
public:
    Ref<Object> nunoJarInteractionObject;
    Ref<Object> player;
    Vec2 siblingOffset{1.2f, 0};

    SiblingRevealAfterFinalDialogue() : SiblingReveal("The final Nuno dialogue started.") {}

private:
    const Object* Cue() const override { return nunoJarInteractionObject; }
    bool TryReveal() override;
};

/// Goes by the prompt to return to Nuno, and puts the sibling at a place of its own.
class SiblingRevealAfterJarDialogue : public SiblingReveal {
public:
    Ref<Object> returnToNunoPromptPanel;
    Ref<Object> siblingSpawnPoint;
    bool playSuccessSound = true;

    SiblingRevealAfterJarDialogue() : SiblingReveal("Final Nuno dialogue detected.") {}

private:
    const Object* Cue() const override { return returnToNunoPromptPanel; }
    bool TryReveal() override;
};

}  // namespace salita
