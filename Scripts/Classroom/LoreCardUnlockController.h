#pragma once

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace salita {

class Button;
class CanvasGroup;
class Image;
class Label;
struct LoreCardData;

/// The popup that presents a creature's card before its battle: the child flips the card, then adds it to the library.
class LoreCardUnlockController : public Component {
public:
    const LoreCardData* loreCardData = nullptr;
    Ref<Object> panelRoot;  // its own object when empty
    Ref<Label> unlockTitle;
    Ref<Object> cardContainer;
    Ref<Image> cardFront;
    Ref<Image> cardBack;
    Ref<Button> flipCardButton;
    Ref<Button> addToLibraryButton;
    Ref<Label> addedMessageText;
    Ref<Object> loreBookTarget;  // where the card flies; it shares the card's parent and anchor
    float flipDuration = 0.6f;   // game seconds, like the next two
    float addToLibraryDuration = 0.8f;
    float addedMessageDuration = 1.2f;
    float libraryTargetScale = 0.15f;
    bool previewOnPlay = false;

    /// Raised once the card is added and the message has been read, just before the popup hides.
    Event<> onSequenceFinished;

    /// Starts over at the front. A given card stays the popup's card afterwards.
    void ShowLoreCard(const LoreCardData* specificCard = nullptr);
    bool IsCardUnlocked(const LoreCardData* specificCard = nullptr) const;
    void HideImmediately();

    void FlipCard();
    void AddToLibrary();

    void ResetThisLoreCardUnlock() const;
    void UnlockThisLoreCardForTesting() const;

private:
    void OnCreate() override { EnsureInitialized(); }
    void OnStart() override;

    std::string_view CardId() const;
    void EnsureInitialized();
    void ApplyLoreCardData();
    void ResetVisualState();
    void ShowFace(bool back);
    Routine FlipCardRoutine();
    Routine AddToLibraryRoutine();
    Routine FlyToBook();
    void SaveCardAsUnlocked() const;

    Vec2 originalCardPosition;
    Vec2 originalCardScale{1, 1};
    Ref<CanvasGroup> cardCanvasGroup;
    RoutineHandle animationRoutine;
    bool initialized = false;
    bool cardFlipped = false;
    bool showWasRequested = false;
};

}  // namespace salita
