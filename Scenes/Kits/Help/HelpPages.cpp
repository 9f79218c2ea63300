/*
 * Builds the illustrated help pages on moving, typing, dragging and talking, and the footers that
 * turn them. Each lesson starts from AddHelpPage, which returns a root with the title and a body,
 * then fills the body with cards or with a little stage. The buttons and keys in the lessons are
 * only pictures; the ones that work are in the footers. AddPageTurning comes last, once all pages
 * exist, because each footer depends on the page's place in the row and on how many there are.
 */
#include "Kits/Help/HelpPages.h"

#include "Effects/GlideLoopEffect.h"
#include "Effects/PulseAndFloatEffect.h"
#include "Kits/Motion.h"
#include "Shell/TutorialPagination.h"

namespace salita {
namespace {

// Measured from the foot of the stage. The grass strip is 56 high, so this line lies within it and
// not at its upper edge.
constexpr float GroundHeight = 44;
constexpr float GrassWidth = 288;

void AddPageDots(Object& footer, std::size_t current, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // Centres the row about 0: four dots stand at -66, -22, 22 and 66. The index becomes a
        // float before the subtraction, because an unsigned one could not go below zero.
        const float x = 44 * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        const Vec2 size = i == current ? Vec2{32, 32} : Vec2{20, 20};
        AddBox(footer, "Dot", {.at = {x, 0}, .size = size},
               {i == current ? Theme::Gold : Theme::Sand, Theme::Ink, 3, 16});
    }
}

/// A strip of the town with a few lines under it. Returns the strip.
Object& AddStage(const HelpPage& page, std::string text) {
    AddLabel(page.body, "Text", std::move(text), {Anchor::Bottom, {0, 50}, {1096, 100}});
    // The text fills the lowest 100 of the body and the frame ends 108 above its foot, which
    // leaves a gap of 8.
    Object& frame = AddBox(page.body, "Frame", Inset(0, 0, 0, 108), {Theme::Ink, Theme::Ink, 4, 6});
    Object& stage = AddGroup(frame, "Stage", Inset(4, 4, 4, 4));
    // Cuts off whatever reaches past the edges of the stage.
    stage.Get<Widget>()->clipsChildren = true;
    // The sky fills the whole stage, so it is added first and everything else is laid over it.
    AddImage(stage, "Backdrops/town-sky", Whole).keepAspect = false;
    AddImage(stage, "Backdrops/town-far", {Anchor::Bottom, {0, 110}});
    return stage;
}

/// Grass from `left` to `right`, both measured from the stage's middle.
void AddGrass(Object& stage, float left, float right) {
    Object& bank = AddGroup(stage, "Bank", {Anchor::Bottom, {(left + right) / 2, 28}, {right - left, 56}});
    bank.Get<Widget>()->clipsChildren = true;
    // Rounded up so that the tiles always reach the right end; the bank clips what is left over.
    // From -544 to 544 is 1088 wide, which takes four tiles of 288, and the last one loses 64.
    for (int tile = 0; tile < static_cast<int>(std::ceil((right - left) / GrassWidth)); ++tile) {
        const Place place{Anchor::Left, {GrassWidth * (static_cast<float>(tile) + 0.5f), 0}};
        // The fill hangs 160 below the top piece, which is added after it and so covers the seam.
        AddImage(bank, "Terrain/grass-fill", {place.anchor, place.at - Vec2{0, 160}});
        AddImage(bank, "Terrain/grass-top", place);
    }
}

// Puts the foot of the picture at `x`, 4 under the ground line so that it stands in the grass. A
// place gives the picture's middle, hence the half height: one 100 high has its middle at 90 and
// its foot at 40.
Object& Stand(Object& stage, std::string_view sprite, float x, float scale = 1) {
    const Vec2 size = Sprite(sprite).Size() * scale;
    return AddImage(stage, sprite, {Anchor::Bottom, {x, GroundHeight - 4 + size.y / 2}, size}).Owner();
}

/// A hand whose fingertip is at `tip`.
Object& AddHand(Object& parent, Vec2 tip) {
    // The fingertip is 6 left of the picture's middle and 35 above it. These offsets belong to the
    // size of 80, so change them together.
    return AddImage(parent, "Icons/hand", {.at = tip + Vec2{6, -35}, .size = {80, 80}}).Owner();
}

/// A picture of a round button, which cannot be pressed.
Object& AddButtonPicture(Object& parent, const std::string& icon, Vec2 at, Color color = Theme::Cream) {
    Object& face = AddBox(parent, "Button picture", {.at = at, .size = {80, 86}}, Theme::ButtonFace(color, 40));
    AddImage(face, "Icons/" + icon, {.at = {0, 3}, .size = {50, 50}});
    return face;
}

Object& AddKeycap(Object& card, float x, float width = 58) {
    // The key is 60 high with its middle 52 above the card's lower edge, which leaves 22 under it.
    return AddBox(card, "Key", {Anchor::Bottom, {x, 52}, {width, 60}}, {Theme::White, Theme::Ink, 3, 10, 5});
}

void AddLetterKey(Object& card, std::string letters, float x, float width = 58) {
    AddLabel(AddKeycap(card, x, width), "Letters", std::move(letters), Inset(2, 0, 2, 4), {Theme::Small});
}

Object& AddMoveCard(Object& body, float x, std::string name, std::string_view pose) {
    // The name is copied for the box here and moved into the label on the next line, so these two
    // must keep their order.
    Object& card = AddBox(body, name, {.at = {x, 0}, .size = {352, 416}}, Theme::Card);
    AddLabel(card, "Name", std::move(name), {Anchor::Top, {0, -36}, {336, 52}}, {Theme::Caption});
    AddFloating(AddImage(card, pose, {.at = {0, 80}}).Owner());
    AddLabel(card, "Keys", "o sa keyboard:", {.at = {0, -102}, .size = {320, 40}}, {Theme::Small});
    return card;
}

/// One way of a pair, on the card's left (-1) or right (1): its touch button, its letter key and its arrow key.
void AddDirection(Object& card, float side, const std::string& icon, std::string letter) {
    // Two calls, with -1 and 1, fill a card. The letter keys then stand at -111 and -45 and the
    // arrow keys at 45 and 111; each is 58 wide, so the keys of a pair are 8 apart.
    AddButtonPicture(card, icon, {50 * side, -34});
    AddLetterKey(card, std::move(letter), -78 + 33 * side);
    AddImage(AddKeycap(card, 78 + 33 * side), "Icons/" + icon, {.at = {0, 2}, .size = {32, 32}});
}

}  // namespace

HelpPage AddHelpPage(Object& panel, const std::string& title) {
    Object& root = AddGroup(panel, title);
    AddLabel(root, "Title", title, {Anchor::Top, {0, -60}, {880, 84}}, {Theme::Title});
    // The body is a child of the root, so hiding the root hides the whole page.
    return {root, AddGroup(root, "Body", {.at = {0, 8}, .size = HelpBodySize})};
}

// The order of `pages` is the order in which they turn. The first page gets no way back and the
// last no way on, so a single page has neither.
void AddPageTurning(Object& book, std::span<const HelpPage> pages) {
    auto& pagination = book.Add<TutorialPagination>();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pagination.pages.emplace_back(pages[i].root);
        // Each page has a footer of its own under its root, with its own dot already lit, so
        // nothing has to be redrawn when the page turns.
        Object& footer = AddGroup(pages[i].root, "Footer", HelpFooter);
        AddPageDots(footer, i, pages.size());
        if (i > 0) {
            AddButton(footer, "Nakaraan", {Anchor::Left, {130, 0}, {260, 92}}, {Theme::Sand, "left", "Previous page"})
                .onClick.Add(pagination, &TutorialPagination::PreviousPage);
        }
        if (i + 1 < pages.size()) {
            AddButton(footer, "Susunod", {Anchor::Right, {-130, 0}, {260, 92}}, {Theme::Gold, "right", "Next page"})
                .onClick.Add(pagination, &TutorialPagination::NextPage);
        }
    }
}

HelpPage AddMovingLesson(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Lumakad at tumalon");

    // The cards are 352 wide and 372 apart, which leaves 20 between them and makes a row of 1096.
    Object& walk = AddMoveCard(page.body, -372, "Lumakad", "Characters/dude-walk-1");
    AddDirection(walk, -1, "left", "A");
    AddDirection(walk, 1, "right", "D");

    Object& jump = AddMoveCard(page.body, 0, "Tumalon", "Characters/dude-jump");
    // Jumping has one button and one key, so it does without AddDirection and has both in the
    // middle, the key widened for its word.
    AddButtonPicture(jump, "jump", {0, -34}, Theme::Gold);
    AddLetterKey(jump, "Space", 0, 220);

    Object& climb = AddMoveCard(page.body, 372, "Umakyat, bumaba", "Characters/dude-climb-1");
    AddDirection(climb, -1, "up", "W");
    AddDirection(climb, 1, "down", "S");
    return page;
}

HelpPage AddTypingLesson(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Sumulat ng salita");
    Object& stage = AddStage(page,
                             "Pindutin ang kuwaderno at isulat ang kailangan mo, sa Tagalog o Ingles.\n"
                             "Pindutin ang Gawin, at lilitaw ito!");
    // The picture reads from left to right: the notebook button, the word being typed, and then
    // the bird that it brings.
    AddGrass(stage, -544, 544);

    AddHand(AddButtonPicture(stage, "note", {-450, 40}), {10, -16}).Add<PulseAndFloatEffect>();
    AddImage(stage, "Icons/next", {.at = {-355, 40}, .size = {48, 48}});

    Object& wordBox = AddBox(stage, "Word box picture", {.at = {-90, 40}, .size = {430, 124}}, Theme::Panel);
    Object& field = AddBox(wordBox, "Field", {.at = {-78, 4}, .size = {226, 72}}, Theme::Field);
    // The bar after the word is part of the text and stands for the cursor.
    AddLabel(field, "Word", "ibon|", Inset(20, 0, 0, 0), {Theme::Typed, Anchor::Left});
    Object& submit = AddBox(wordBox, "Go", {.at = {120, 4}, .size = {144, 76}}, Theme::ButtonFace(Theme::Green));
    AddLabel(submit, "Caption", "Gawin", Inset(0, 0, 0, 6), {Theme::Caption});

    AddImage(stage, "Icons/next", {.at = {175, 40}, .size = {48, 48}});
    AddImage(stage, "Things/bird-1", {.at = {310, 50}}).Owner().Add<PulseAndFloatEffect>();
    for (const Vec2 spot : {Vec2{235, 110}, Vec2{405, 105}, Vec2{260, -25}}) {
        AddImage(stage, "Items/sparkle", {.at = spot});
    }
    // A negative scale mirrors him, so that he is turned the other way than in the other lessons.
    Stand(stage, "Characters/dude-idle-1", 470).local.scale.x = -1;
    return page;
}

HelpPage AddDraggingLesson(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Hilahin ang bagay");
    Object& stage = AddStage(page,
                             "Hilahin ang bagay papunta sa tamang lugar.\n"
                             "Para mahawakan ito ni Dude, hilahin ito papunta sa kaniya.");
    // The water reaches from -365 to -35 and the banks stop at -350 and -50, so it runs 15 under
    // each and no gap shows. It is added before the grass, which covers its ends.
    AddImage(stage, "Terrain/water-top", {Anchor::Bottom, {-200, 12}, {330, 40}}).keepAspect = false;
    AddGrass(stage, -544, -350);
    AddGrass(stage, -50, 544);

    // The hand is a child of the thing, so the two glide together. The effect wants a distance and
    // not a goal: the bridge, from (-320, 90) to (-200, -84), gets (120, -174).
    const auto addDrag = [&](std::string_view sprite, Vec2 from, Vec2 to) {
        Object& thing = AddImage(stage, sprite, {.at = from}).Owner();
        AddHand(thing, {0, -14});
        thing.Add<GlideLoopEffect>().distance = to - from;
    };
    // Shared by the ghost and the end of the drag, so that the bridge comes to rest exactly on its
    // outline. It is midway between the banks.
    constexpr Vec2 Crossing{-200, -84};
    AddImage(stage, "Items/bridge-ghost", {.at = Crossing});
    addDrag("Things/bridge", {-320, 90}, Crossing);

    Stand(stage, "Characters/dude-idle-1", 200, 1.2f);
    // Ends at 244, just beside Dude at 200, to show a thing being brought to his hand.
    addDrag("Things/stick", {440, 70}, {244, -24});
    return page;
}

HelpPage AddTalkingLesson(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Kausapin ang kapitbahay");
    Object& stage = AddStage(page,
                             "Lumapit sa kapitbahay at pindutin siya para makausap.\n"
                             "Tulungan siya para makakuha ng gantimpala!");
    Stand(stage, "Scenery/bahay-kubo", 400, 0.8f);
    Stand(stage, "Scenery/banana-plant", -450, 0.9f);
    AddGrass(stage, -544, 544);
    Stand(stage, "Characters/dude-idle-1", -150, 1.2f);
    Object& neighbour = Stand(stage, "Characters/linda-1", 60, 1.2f);
    // Mirrored to face Dude, who stands to the left.
    neighbour.local.scale.x = -1;
    // Belongs to the stage and not to the neighbour, whose mirroring would turn the hand over as
    // well.
    AddHand(stage, {84, -50}).Add<PulseAndFloatEffect>();

    // Has the neighbour's x, so that it hangs right over the one who speaks.
    Object& bubble = AddBox(stage, "Bubble", {.at = {60, 96}, .size = {380, 68}}, Theme::Pill);
    AddLabel(bubble, "Words", "Tulungan mo ako, Dude!", Inset(14, 0, 14, 2), {Theme::Small});
    return page;
}

}  // namespace salita
