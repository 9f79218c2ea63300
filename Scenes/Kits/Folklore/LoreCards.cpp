/*
 * Holds the two lore cards and builds the popup that presents one of them. Each card is made once
 * and handed out by reference, and the popup keeps a pointer to the card it is given.
 * AddLoreCardPopup lays out the widgets and hands them to a LoreCardUnlockController, which has
 * charge of them from then on.
 */
#include "Kits/Folklore/LoreCards.h"

#include "Effects/PulseAndFloatEffect.h"
#include "Kits/Interface/Controls.h"
#include "Shell/AudioManager.h"

namespace salita {
namespace {

// Each sparkle pulses 0.4 faster than the one before, from 2.4 up to 4.8, so that they don't beat
// in time.
void AddSparkles(Object& parent) {
    constexpr Vec2 Spots[] = {{-280, 190}, {-400, 60}, {-300, -110}, {-440, -220},
                              {-500, 210}, {270, 220}, {280, -260}};
    float speed = 2;
    for (const Vec2 spot : Spots) {
        auto& twinkle = AddImage(parent, "Items/sparkle", {.at = spot}).Owner().Add<PulseAndFloatEffect>();
        twinkle.pulseAmount = 0.35f;
        twinkle.pulseSpeed = speed += 0.4f;
    }
}

}  // namespace

const LoreCardData& ManananggalCard() {
    // Made on the first call and kept until the program ends, so the popup may hold its address.
    static const LoreCardData card{
        .cardId = "manananggal",
        .creatureName = "Manananggal",
        .subtitle = "Ang lumilipad sa gabi",
        .description = "Aswang na nahahati ang katawan at lumilipad sa gabi. Takot siya sa bawang at sa sikat ng araw.",
        .frontImage = Sprite("Lore/manananggal-front"),
        .backImage = Sprite("Lore/manananggal-back"),
    };
    return card;
}

const LoreCardData& KapreCard() {
    static const LoreCardData card{
        .cardId = "kapre",
        .creatureName = "Kapre",
        .subtitle = "Ang higante ng balete",
        .description = "Mabalahibong higante na laging may malaking tabako. Inililigaw niya ang mga tao.",
        .frontImage = Sprite("Lore/kapre-front"),
        .backImage = Sprite("Lore/kapre-back"),
    };
    return card;
}

LoreCardUnlockController& AddLoreCardPopup(Object& canvas, const LoreCardData& card) {
    Object& root = AddShade(canvas, "Lore card popup", Theme::DeepShade);
    root.SetActive(false);
    AddSparkles(root);

    auto& popup = root.Add<LoreCardUnlockController>();
    // Only the address is kept, so the card must outlive the popup.
    popup.loreCardData = &card;
    const TextLook banner{Theme::Title, Anchor::Centre, Theme::Gold};
    popup.unlockTitle = AddLabel(root, "Title", "May bago kang kard!", {.at = {0, 308}, .size = {900, 80}}, banner);
    popup.addedMessageText = AddLabel(root, "Added message", "", {.size = {1100, 90}}, banner);

    popup.loreBookTarget = AddImage(root, "Icons/book", {.at = {430, 130}, .size = {128, 128}}).Owner();

    // The group takes the back picture's size and both faces fill it, so the two cover the same
    // spot when the card turns.
    Object& faces = AddGroup(root, "Card", {.at = {0, -32}, .size = card.backImage.Size()});
    popup.cardContainer = faces;
    popup.cardFront = AddImage(faces, card.frontImage.Name(), Whole);
    popup.cardBack = AddImage(faces, card.backImage.Name(), Whole);

    // Both buttons lie on this one spot, so only one of them should show at a time.
    const Place beside{.at = {430, -110}, .size = {350, 104}};
    popup.flipCardButton = AddButton(root, "Baligtarin", beside, {Theme::Gold, "flip", "Flip card"});
    popup.addToLibraryButton = AddButton(root, "Itabi ang kard", beside, {Theme::Green, "book", "Add to library"});
    popup.flipCardButton->onClick.Add(popup, AudioManager::PlayClick);
    popup.addToLibraryButton->onClick.Add(popup, AudioManager::PlaySuccess);
    return popup;
}

}  // namespace salita
