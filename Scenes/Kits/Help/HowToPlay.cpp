/*
 * Builds the how-to-play modal: a main page with six topic buttons and a page for each topic, all
 * under one panel. The topic pages are made while the table of topics is filled; a loop then ties
 * each one to its button and its way back. The controller sits on the modal's root and is given
 * the main page and the list of topic pages. Every click goes through it, so nothing here shows or
 * hides a page by itself.
 */
#include "Kits/Help/HowToPlay.h"

#include "Kits/Help/HelpPages.h"
#include "Kits/Help/WordPages.h"
#include "Kits/Motion.h"

namespace salita {
namespace {

struct Character {
    const char* picture;
    const char* name;
    const char* about;
};

constexpr Character People[] = {
    {"Portraits/dude", "Dude", "Ikaw ito! Nagkakatotoo ang salita mo."},
    {"Portraits/linda", "Aling Linda", "Nilipad ng hangin ang sinampay niya."},
    {"Portraits/sirena", "Sirena", "Alam niya kung paano huminga sa tubig."},
    {"Portraits/lolo", "Lolo", "Alam niya ang mga kuwento ng baryo."},
    {"Portraits/fely", "Aling Fely", "Nagkalat ang basura sa bakuran niya."},
    {"Portraits/nuno", "Nuno", "Bantay siya ng punso.\nTabi-tabi po!"},
};

constexpr Character Creatures[] = {
    {"Characters/manananggal-1", "Manananggal",
     "Lumilipad siya sa gabi. Gumamit ng bawang, banal na tubig, sibat, o tirador."},
    {"Characters/kapre-1", "Kapre", "Higanteng nakatira sa puno ng balete.\nUmilag sa baga at gumamit ng tirador."},
};

/// The middle of a cell in a grid of three by two.
Vec2 CellCentre(std::size_t index, Vec2 pitch) {
    // Y points up, so the first three cells lie above the middle. With a pitch of {370, 215},
    // index 4 gives {0, -107.5}. Index 6 would land on the cell of index 3, so a table laid out
    // with this must keep to six entries.
    return pitch * Vec2{static_cast<float>(index % 3) - 1, index < 3 ? 0.5f : -0.5f};
}

HelpPage AddPeoplePage(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Mga tauhan");
    for (std::size_t i = 0; i < std::size(People); ++i) {
        // A card is the pitch less 14 each way: three of 356 with two gaps fill the body's width
        // of 1096, and two of 201 with one gap fill its height of 416.
        Object& card = AddBox(page.body, "Person", {.at = CellCentre(i, {370, 215}), .size = {356, 201}}, Theme::Card);
        AddImage(card, People[i].picture, {Anchor::Left, {74, 0}, {128, 128}});
        // The picture reaches from 10 to 138, so both texts start at 148 to clear it.
        AddLabel(card, "Name", People[i].name, Inset(148, 22, 8, 129), {Theme::Body, Anchor::Left});
        AddLabel(card, "About", People[i].about, Inset(148, 70, 8, 8), {Theme::Small, Anchor::TopLeft, Theme::SoftInk});
    }
    return page;
}

HelpPage AddCreaturesPage(Object& panel) {
    const HelpPage page = AddHelpPage(panel, "Mga nilalang");
    // Half of a 540 wide card plus 8: this leaves 16 between the two cards and puts their outer
    // edges at 548, where the body ends.
    float x = -278;
    for (const Character& creature : Creatures) {
        Object& card = AddBox(page.body, "Creature", {.at = {x, 0}, .size = {540, 416}}, Theme::Card);
        AddFloating(AddImage(card, creature.picture, {Anchor::Top, {0, -136}, {340, 248}}).Owner());
        AddLabel(card, "Name", creature.name, {Anchor::Bottom, {0, 124}, {500, 58}}, {Theme::Heading});
        AddLabel(card, "About", creature.about, {Anchor::Bottom, {0, 56}, {510, 92}}, {Theme::Small});
        // Swaps sides for the next card. This serves two creatures; a third would cover the first.
        x = -x;
    }
    return page;
}

// Fills the row under a page and hands back the page's root, which is what a Topic keeps. The
// tutorial uses some of the same lessons, so the tips are added here and not inside the lessons.
Object& WithTip(const HelpPage& page, const std::string& icon, std::string tip) {
    Object& strip = AddBox(page.root, "Tip", HelpFooter, Theme::Field);
    AddImage(strip, "Icons/" + icon, {Anchor::Left, {52, 0}});
    AddLabel(strip, "Text", std::move(tip), Inset(104, 4, 16, 4), {Theme::Body, Anchor::Left});
    return page.root;
}

struct Topic {
    const char* name;  // of its button
    const char* caption;
    const char* icon;
    Color color;
    Object& page;
};

Button& AddTopicButton(Object& mainPage, const Topic& topic, Vec2 at) {
    Object& face = AddBox(mainPage, topic.name, {.at = at, .size = {348, 246}}, Theme::ButtonFace(topic.color, 28));
    Object& badge = AddBox(face, "Badge", {.at = {0, 34}, .size = {140, 140}}, Theme::Pill);
    AddImage(badge, std::string("Icons/") + topic.icon, {.size = {96, 96}});
    AddLabel(face, "Caption", topic.caption, {Anchor::Bottom, {0, 50}, {320, 60}}, {Theme::Heading});
    return face.Add<Button>();
}

}  // namespace

HowToPlayController& AddHowToPlay(Object& canvas) {
    const Modal modal = AddModal(canvas, "How to play menu", HelpPanelSize);
    Object& panel = modal.panel;
    Object& mainPage = AddHelpPage(panel, "Paano maglaro").root;

    auto& menu = modal.root.Add<HowToPlayController>();
    menu.mainBackgroundPanel = modal.root;
    menu.mainMenuPanel = mainPage;

    // The entries are evaluated in order, so the pages join the panel in the order of this table.
    // The words topic has no tip, as it is a book of several pages and not a single HelpPage.
    const Topic topics[] = {
        {"Controls", "Paggalaw", "gamepad", Theme::Sky,
         WithTip(AddMovingLesson(panel), "throw", "Kapag may hawak si Dude, may dagdag na pindutan sa kanan.")},
        {"Typing", "Pagsulat", "keyboard", Theme::Gold,
         WithTip(AddTypingLesson(panel), "words", "Dagdagan ng bilang, laki, o kulay: “dalawang malaking ibon”.")},
        {"Dragging", "Paghila", "drag", Theme::Green,
         WithTip(AddDraggingLesson(panel), "drop", "May pindutan din para bitiwan ang hawak ni Dude.")},
        {"People", "Mga tauhan", "people", Theme::Green,
         WithTip(AddPeoplePage(panel), "coin", "Tulungan sila para makakuha ng barya.")},
        {"Creatures", "Mga nilalang", "creature", Theme::Sky,
         WithTip(AddCreaturesPage(panel), "book", "Basahin ang kard nila para malaman ang kanilang kahinaan.")},
        {"Words", "Mga salita", "words", Theme::Gold, AddWordPages(panel)},
    };
    for (std::size_t i = 0; i < std::size(topics); ++i) {
        // Refers to the page object itself, so the lambdas below stay valid after this loop and
        // `topics` are gone.
        Object& page = topics[i].page;
        menu.allSubPanels.emplace_back(page);
        // Counted from the middle of the main page, the grid is moved down by 42 to leave room for
        // the title: the upper buttons reach 214 above the middle, the lower ones 298 below it.
        OnClick(AddTopicButton(mainPage, topics[i], CellCentre(i, {370, 266}) + Vec2{0, -42}),
                [&menu, &page] { menu.OpenSubPanel(&page); });
        // Lies on the topic's own root. For the words that is the whole book, so the button stays
        // while its pages are turned.
        OnClick(AddRoundButton(page, "Back to topics", "back", HelpTopLeft, Theme::Sand),
                [&menu] { menu.OpenHowToPlayMenu(); });
    }
    // Lies on the panel and not on a page, so it serves the main page and every topic alike.
    OnClick(AddRoundButton(panel, "Close how to play", "close", HelpTopRight, Theme::Sand),
            [&menu] { menu.CloseEntireHowToPlayMenu(); });
    return menu;
}

}  // namespace salita
