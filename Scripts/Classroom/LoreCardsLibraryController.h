#pragma once

#include "Ui/Button.h"
#include "Ui/Image.h"

namespace salita {

struct LoreCardData;

/// One creature's place in the library's grid.
struct LibrarySlot {
    const LoreCardData* cardData = nullptr;
    Ref<Button> slotButton;
    Ref<Image> thumbnailImage;  // inside the button; shown once the card is unlocked
};

/// The home page's library of the lore cards that the active student has unlocked. It binds its buttons itself.
class LoreCardsLibraryController : public Component {
public:
    Ref<Object> libraryPanel;
    Ref<Button> openLibraryButton;
    std::vector<LibrarySlot> cardSlots;

    Ref<Object> selectedCardPreview;
    Ref<Object> previewCardContainer;  // holds both faces
    Ref<Image> previewCardFront;
    Ref<Image> previewCardBack;

    Ref<Button> flipCardButton;
    Ref<Button> backButton;
    float flipDuration = 0.6f;  // real seconds

    void OpenLibrary();
    void CloseLibrary();
    void FlipSelectedCard();

    /// Locks and unlocks the slots, and chooses the first unlocked card.
    void RefreshLibrary();
    void SelectCard(const LoreCardData* card, bool playSound);
    void HideSelectedCard();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Flip();
    void ResetPreviewToFront();
    void ShowSide(bool back);

    bool showingCardBack = false;
    RoutineHandle flipRoutine;
    Vec2 originalPreviewScale{1, 1};
    const LoreCardData* currentSelectedCardData = nullptr;
};

}  // namespace salita
