/*
 * Runs the library panel, where the slots of unlocked cards can be clicked to show a card in a
 * preview that flips. Opening refreshes the slots for the active student and selects the first
 * unlocked card, or hides the preview when there is none. Selecting, closing and hiding all go
 * through ResetPreviewToFront, which stops a running flip and restores the scale recorded in
 * OnCreate.
 */
#include "Classroom/LoreCardsLibraryController.h"

#include "Classroom/CardFlip.h"
#include "Classroom/LoreCardData.h"
#include "Classroom/StudentLoreCardProgress.h"
#include "Core/Log.h"
#include "Engine/Time.h"
#include "Shell/AudioManager.h"

namespace salita {

void LoreCardsLibraryController::OnCreate() {
    // Recorded before a flip can change it, as each later reset returns to this scale.
    if (previewCardContainer) originalPreviewScale = previewCardContainer->local.scale;
    if (openLibraryButton) openLibraryButton->onClick.Add(*this, &LoreCardsLibraryController::OpenLibrary);
    if (backButton) backButton->onClick.Add(*this, &LoreCardsLibraryController::CloseLibrary);
    if (flipCardButton) flipCardButton->onClick.Add(*this, &LoreCardsLibraryController::FlipSelectedCard);
    for (const LibrarySlot& slot : cardSlots) {
        if (!slot.slotButton) continue;
        // Removes the handlers added to the button so far, so that they do not run beside the
        // selection.
        slot.slotButton->onClick.Clear();
        // The card pointer is captured by value, so a later change to cardSlots does not alter
        // what a click selects. A slot without a card passes null, which SelectCard ignores.
        slot.slotButton->onClick.Add(*this, [this, card = slot.cardData] { SelectCard(card, true); });
    }
}

void LoreCardsLibraryController::OnStart() {
    Hide(libraryPanel);
    ResetPreviewToFront();
}

void LoreCardsLibraryController::OpenLibrary() {
    AudioManager::PlayClick();
    Show(libraryPanel);
    RefreshLibrary();
}

void LoreCardsLibraryController::CloseLibrary() {
    AudioManager::PlayClick();
    ResetPreviewToFront();
    Hide(libraryPanel);
}

void LoreCardsLibraryController::RefreshLibrary() {
    const bool hasStudent = StudentLoreCardProgress::HasActiveStudent();
    const LoreCardData* firstUnlocked = nullptr;
    for (const LibrarySlot& slot : cardSlots) {
        // A slot that lacks its card, button or thumbnail is passed over and keeps its present
        // look.
        if (!slot.cardData || !slot.slotButton || !slot.thumbnailImage) continue;
        // Without an active student every complete slot is locked, and progress is not asked for.
        const bool isUnlocked = hasStudent && StudentLoreCardProgress::HasUnlockedCard(slot.cardData->cardId);
        slot.slotButton->interactable = isUnlocked;
        SetShown(slot.thumbnailImage, isUnlocked);
        if (!isUnlocked) continue;
        slot.thumbnailImage->sprite = slot.cardData->frontImage;
        if (!firstUnlocked) firstUnlocked = slot.cardData;
    }
    if (firstUnlocked) {
        // Silent, because OpenLibrary has already played the click.
        SelectCard(firstUnlocked, false);
    } else {
        HideSelectedCard();
    }
    Log::Info("Lore Cards Library refreshed.");
}

void LoreCardsLibraryController::SelectCard(const LoreCardData* card, bool playSound) {
    if (!card) return;
    if (playSound) AudioManager::PlayClick();
    // Comes before the new sprites, so that a flip still running for the previous card cannot turn
    // this one over.
    ResetPreviewToFront();
    currentSelectedCardData = card;
    SetSprite(previewCardFront, card->frontImage);
    SetSprite(previewCardBack, card->backImage);
    Show(selectedCardPreview);
    Show(flipCardButton);
    // A flip stopped midway never reaches its own last line, so the button has to be enabled again
    // here.
    SetInteractable(flipCardButton, true);
}

void LoreCardsLibraryController::HideSelectedCard() {
    ResetPreviewToFront();
    Hide(selectedCardPreview);
    Hide(flipCardButton);
}

void LoreCardsLibraryController::FlipSelectedCard() {
    // The handle is set while a flip runs, so a second click cannot start another on the same
    // card.
    if (flipRoutine || !previewCardContainer || !currentSelectedCardData) return;
    AudioManager::PlayClick();
    flipRoutine = StartRoutine(Flip());
}

Routine LoreCardsLibraryController::Flip() {
    SetInteractable(flipCardButton, false);
    // Measured in real time, so the card still turns while game time is paused, unlike the one in
    // the unlock popup.
    const CardFlip flip{previewCardContainer, originalPreviewScale, flipDuration, Time::RealDelta};
    // Toggles the side instead of naming one, so the same routine turns the card to its back and
    // to its front again.
    const std::function<void()> swapFaces = [this] { ShowSide(!showingCardBack); };
    co_await TurnCardOver(flip, swapFaces);
    SetInteractable(flipCardButton, true);
}

void LoreCardsLibraryController::ResetPreviewToFront() {
    flipRoutine.Stop();
    // A flip stopped midway can leave the scale changed, so it is put back here.
    if (previewCardContainer) previewCardContainer->local.scale = originalPreviewScale;
    ShowSide(false);
}

void LoreCardsLibraryController::ShowSide(bool back) {
    // Recorded with each change of face, because the next flip works out its side from this flag.
    showingCardBack = back;
    SetShown(previewCardFront, !back);
    SetShown(previewCardBack, back);
}

}  // namespace salita
