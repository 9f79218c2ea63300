/*
 * Runs a popup that shows the front of a card, turns it over on request, then saves it as unlocked
 * and flies it to the book. ShowLoreCard sets the card and resets the visuals; FlipCard and
 * AddToLibrary each start a routine, and cardFlipped decides which of the two may run. Both share
 * animationRoutine, so a click during an animation is ignored, while a new show stops the
 * animation. The card's resting pose is recorded once, before the first reset needs it.
 */
#include "Classroom/LoreCardUnlockController.h"

#include "Classroom/CardFlip.h"
#include "Classroom/LoreCardData.h"
#include "Classroom/StudentLoreCardProgress.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Time.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Label.h"

namespace salita {
namespace {

constexpr std::string_view FallbackCardId = "manananggal";
// A set duration of 0 is raised to this, so the flight still takes at least one step.
constexpr float ShortestFlight = 0.01f;  // seconds
constexpr float SmallestScale = 0.01f;
constexpr float AlphaAtBook = 0.15f;

// The result may be a view into the card's own string, so it is valid only while that card lives.
std::string_view IdOr(const LoreCardData* card, std::string_view fallback) {
    return card && !IsBlank(card->cardId) ? card->cardId : fallback;
}

}  // namespace

void LoreCardUnlockController::OnStart() {
    if (previewOnPlay) return ShowLoreCard();
    // A show may be requested before OnStart runs, and hiding the panel then would undo it.
    if (!showWasRequested) HideImmediately();
}

void LoreCardUnlockController::ShowLoreCard(const LoreCardData* specificCard) {
    if (specificCard) loreCardData = specificCard;
    // A show can also come before OnCreate. The resting pose and canvas group must be in place
    // before ResetVisualState uses them.
    EnsureInitialized();
    showWasRequested = loreCardData != nullptr;
    if (!loreCardData) return Log::Error("Lore Card Unlock Controller: Lore Card Data is not assigned.");
    // This does not stop the popup, which plays on without a student.
    if (!StudentLoreCardProgress::HasActiveStudent()) {
        Log::Warning("Lore Card popup cannot save because there is no active student.");
    }
    ApplyLoreCardData();
    ResetVisualState();
    Show(panelRoot);
    Log::Info("Lore Card popup opened for: {}", CardId());
}

bool LoreCardUnlockController::IsCardUnlocked(const LoreCardData* specificCard) const {
    // The given card's ID comes first, then the popup's own card, then the fallback ID.
    return StudentLoreCardProgress::HasUnlockedCard(IdOr(specificCard, CardId()));
}

void LoreCardUnlockController::HideImmediately() {
    showWasRequested = false;
    Hide(panelRoot);
}

void LoreCardUnlockController::FlipCard() {
    if (!animationRoutine && !cardFlipped && cardContainer) animationRoutine = StartRoutine(FlipCardRoutine());
}

void LoreCardUnlockController::AddToLibrary() {
    if (!animationRoutine && cardFlipped && cardContainer) animationRoutine = StartRoutine(AddToLibraryRoutine());
}

void LoreCardUnlockController::ResetThisLoreCardUnlock() const {
    StudentLoreCardProgress::LockCardForTesting(CardId());
}

void LoreCardUnlockController::UnlockThisLoreCardForTesting() const {
    StudentLoreCardProgress::UnlockCard(CardId());
}

std::string_view LoreCardUnlockController::CardId() const {
    return IdOr(loreCardData, FallbackCardId);
}

void LoreCardUnlockController::EnsureInitialized() {
    // The flag is set on the first call, so later calls neither add the click handlers twice nor
    // record the pose of a card that has already moved.
    if (std::exchange(initialized, true)) return;
    if (!panelRoot) panelRoot = Owner();
    if (cardContainer) {
        originalCardPosition = cardContainer->local.position;
        originalCardScale = cardContainer->local.scale;
        cardCanvasGroup = cardContainer->Get<CanvasGroup>();
        if (!cardCanvasGroup) cardCanvasGroup = cardContainer->Add<CanvasGroup>();
    }
    if (flipCardButton) flipCardButton->onClick.Add(*this, &LoreCardUnlockController::FlipCard);
    if (addToLibraryButton) addToLibraryButton->onClick.Add(*this, &LoreCardUnlockController::AddToLibrary);
}

void LoreCardUnlockController::ApplyLoreCardData() {
    SetSprite(cardFront, loreCardData->frontImage);
    SetSprite(cardBack, loreCardData->backImage);
    SetText(addedMessageText, loreCardData->creatureName + " LORE CARD ADDED!");
}

void LoreCardUnlockController::ResetVisualState() {
    // Stopped first, or a running animation would go on moving the card after its pose is
    // restored.
    animationRoutine.Stop();
    cardFlipped = false;
    Show(unlockTitle);
    if (cardContainer) {
        Show(cardContainer);
        cardContainer->local = {originalCardPosition, 0, originalCardScale};
        // The flight to the book ends with alpha at 0, so without this a second show would present
        // an invisible card.
        cardCanvasGroup->alpha = 1;
    }
    ShowFace(false);
    Show(flipCardButton);
    // The flip routine disables this button and does not enable it again, so each show has to.
    SetInteractable(flipCardButton, true);
    Hide(addToLibraryButton);
    SetInteractable(addToLibraryButton, true);
    Hide(addedMessageText);
}

void LoreCardUnlockController::ShowFace(bool back) {
    SetShown(cardFront, !back);
    SetShown(cardBack, back);
}

Routine LoreCardUnlockController::FlipCardRoutine() {
    SetInteractable(flipCardButton, false);
    const CardFlip flip{cardContainer, originalCardScale, flipDuration, Time::Delta};
    co_await TurnCardOver(flip, [this] { ShowFace(true); });
    // Set only after the turn has finished, which keeps AddToLibrary closed until then.
    cardFlipped = true;
    Hide(flipCardButton);
    Show(addToLibraryButton);
}

Routine LoreCardUnlockController::AddToLibraryRoutine() {
    SetInteractable(addToLibraryButton, false);
    // Saved before the flight, so the unlock does not depend on the animation reaching its end; a
    // new show can stop it midway.
    SaveCardAsUnlocked();
    co_await FlyToBook();
    Hide(unlockTitle);
    Hide(addToLibraryButton);
    Show(addedMessageText);

    co_await Seconds(addedMessageDuration);
    showWasRequested = false;
    onSequenceFinished.Raise();
    Hide(panelRoot);
}

Routine LoreCardUnlockController::FlyToBook() {
    const Pose from = cardContainer->local;
    // Without a book target the card shrinks and fades where it is.
    const Vec2 toPosition = loreBookTarget ? loreBookTarget->local.position : from.position;
    const Vec2 toScale = originalCardScale * std::fmax(SmallestScale, libraryTargetScale);
    const float duration = std::fmax(ShortestFlight, addToLibraryDuration);

    // The container is tested again on each pass because it may be destroyed between frames. Time
    // is added before the share is worked out, so the last step lands on the target: with a
    // duration of 0.8 and frames of 0.3, elapsed goes 0.3, 0.6, 0.9, and the last is clamped to a
    // share of 1.
    for (float elapsed = 0; cardContainer && elapsed < duration;) {
        elapsed += Time::Delta();
        const float share = EaseInOut(Clamp01(elapsed / duration));
        cardContainer->local.position = Lerp(from.position, toPosition, share);
        cardContainer->local.scale = Lerp(from.scale, toScale, share);
        cardCanvasGroup->alpha = Lerp(1.0f, AlphaAtBook, share);
        co_await NextFrame();
    }
    // The fade itself stops at AlphaAtBook; the card then disappears in one step.
    if (cardCanvasGroup) cardCanvasGroup->alpha = 0;
}

void LoreCardUnlockController::SaveCardAsUnlocked() const {
    if (!StudentLoreCardProgress::UnlockCard(CardId())) {
        return Log::Warning("The Lore Card animation finished, but its student progress was not saved.");
    }
    Log::Info("{} Lore Card unlocked for the active student.", loreCardData ? loreCardData->creatureName : CardId());
}

}  // namespace salita
