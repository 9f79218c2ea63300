/*
 * Builds the lore card library as a modal: two creature slots on the left, a large stand for the
 * chosen card on the right, and the buttons to close and to flip. It makes the objects and hands
 * them to the controller's fields, but attaches no click handlers. The card pictures start empty
 * and are left for the controller to fill.
 */
#include "Screens/LoreLibrary.h"

#include "Kits/Folklore/LoreCards.h"
#include "Kits/Interface/Controls.h"

namespace salita {
namespace {

constexpr std::string_view LockedCard = "Lore/card-locked";

LibrarySlot AddSlot(Object& panel, const LoreCardData& card, float x) {
    Object& slot = AddGroup(panel, card.creatureName, {.at = {x, 52}, .size = {224, 309}});
    AddImage(slot, LockedCard, Whole);
    // The slot is given the address of the card data, so `card` must outlive the library; a
    // temporary passed here would dangle.
    return {&card, slot.Add<Button>(), AddImage(slot, "", Whole)};
}

}  // namespace

LoreCardsLibraryController& AddLoreLibrary(Object& canvas) {
    const Modal modal = AddModal(canvas, "Lore library", {1140, 672});
    auto& library = canvas.Add<LoreCardsLibraryController>();
    library.libraryPanel = modal.root;
    library.backButton =
        AddRoundButton(modal.panel, "Close library", "back", {Anchor::TopLeft, {68, -66}}, Theme::Sand);
    AddLabel(modal.panel, "Title", "Lore cards", {.at = {-236, 274}, .size = {380, 76}}, {Theme::Title});
    library.cardSlots = {AddSlot(modal.panel, ManananggalCard(), -362), AddSlot(modal.panel, KapreCard(), -110)};
    AddLabel(modal.panel, "Hint", "Meet a creature on your adventure to win its card.",
             {.at = {-236, -152}, .size = {520, 96}});
    library.flipCardButton =
        AddButton(modal.panel, "Flip card", {.at = {-236, -256}, .size = {300, 92}}, {Theme::Gold, "flip"});

    // The full size of a card, at which its back can be read.
    Object& stand = AddBox(modal.panel, "Stand", {.at = {304, 4}, .size = {460, 616}}, Theme::Card);
    // Inside the stand of 460 by 616 this leaves a margin of 20 at the sides and 18 above and
    // below.
    const Place card{.size = {420, 580}};
    Object& empty = AddGroup(stand, "No card");
    AddImage(empty, "Icons/creature", {.at = {0, 60}, .size = {128, 128}});
    AddLabel(empty, "Riddle", "Who is hiding out there?", {.at = {0, -64}, .size = {320, 100}}, {Theme::Caption});

    Object& preview = AddBox(stand, "Preview", Whole, Theme::Card);
    Object& faces = AddGroup(preview, "Faces", card);
    library.selectedCardPreview = preview;
    library.previewCardContainer = faces;
    // Front and back fill the same container, so moving or scaling the container carries both.
    library.previewCardFront = AddImage(faces, "", Whole);
    library.previewCardBack = AddImage(faces, "", Whole);
    return library;
}

}  // namespace salita
