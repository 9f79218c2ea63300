/*
 * Builds the screen on which a student is picked: a row of cards, a message line and buttons to go
 * back, refresh and add a student. The cards are made once, empty and switched off, and handed to
 * the manager as its slots. Going back and refreshing run through the manager, while adding a
 * student loads its scene directly.
 */
#include "Kits/Interface/Page.h"
#include "Kits/Motion.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/ManageStudentAccountManager.h"
#include "StudentSystem/StudentSlotUI.h"
#include "Ui/Stack.h"

namespace salita {
namespace {

constexpr int SlotCount = 8;

StudentSlotUI& AddSlot(Object& row, int number) {
    Object& card = AddBox(row, fmt::format("Student {}", number), {.size = {272, 376}}, Theme::Panel);
    // Switched off until there is a student to show, so that no blank card appears in the row.
    card.SetActive(false);
    auto& slot = card.Add<StudentSlotUI>();
    slot.slotRoot = card;
    // The whole card is the button; the play badge is just a picture on it.
    slot.openButton = card.Add<Button>();
    slot.avatarImage = AddImage(card, "", {Anchor::Top, {0, -110}, {180, 180}});
    Object& badge = AddBox(card, "Badge", {Anchor::Top, {78, -168}, {64, 68}}, Theme::ButtonFace(Theme::Green, 32));
    AddImage(badge, "Icons/play", {.at = {2, 3}, .size = {38, 38}});
    slot.studentNameText = AddLabel(card, "Name", "", {Anchor::Top, {0, -246}, {244, 84}}, {Theme::Heading});
    slot.detailsText = AddLabel(card, "Details", "", {Anchor::Top, {0, -322}, {248, 80}},
                                {.font = Theme::Small, .color = Theme::SoftInk});
    // The slot gets both avatars because it is not yet known which student the card will show.
    slot.girlAvatarSprite = Sprite(GirlAvatar);
    slot.boyAvatarSprite = Sprite(BoyAvatar);
    return slot;
}

/// A few cards stand in the middle; more than fit start at the left and scroll.
Object& AddCardRow(Object& page) {
    ScrollView& view = AddScrollList(page, "Students", {.at = {0, 32}, .size = {0, 400}, .stretch = {1, 0}}, true);
    Widget& row = *view.content;
    row.Get<Stack>()->spacing = 16;
    row.Get<Stack>()->padding = Theme::Margin;
    // Checked again and again because the number of visible cards changes after the row is built.
    // Three cards take 3 * 272 + 2 * 16 = 848 plus the padding. Anchor and pivot change together;
    // with just one of them changed, the row would be off by half a width.
    Animate(row.Owner(), [&](float) { row.anchor = row.pivot = view.CanScroll() ? Anchor::Left : Anchor::Centre; });
    return row.Owner();
}

}  // namespace

void BuildStudentPicker(Scene& scene) {
    Object& page = AddPage(scene, "Screens/school");
    auto& picker = page.Add<ManageStudentAccountManager>();
    AddPageTitle(page, "Who is playing today?");
    OnClick(AddBackButton(page), picker, &ManageStudentAccountManager::GoBack);
    OnClick(AddRoundButton(page, "Refresh", "restart", {Anchor::TopRight, {-68, -71}}), picker,
            &ManageStudentAccountManager::RefreshSlots);

    Object& row = AddCardRow(page);
    for (int number = 1; number <= SlotCount; ++number) picker.studentSlots.emplace_back(AddSlot(row, number));

    picker.messageText = AddNotice(page, {.at = {0, -198}, .size = {1040, 58}});
    OnClick(AddButton(page, "Add a student", {.at = {0, -288}, .size = {350, 92}}, {Theme::Green, "plus"}),
            [] { LoadScene("CreateStudentAccountScene"); });
}

}  // namespace salita
