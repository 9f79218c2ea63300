/*
 * Turns tables of words into a book of card pages. Each table becomes one page, each entry one
 * card with its picture above its two words, and the whole book hangs under one group that the
 * caller can treat as a single page. The sizes of the cards follow from the number of entries, so
 * a table can grow without new positions.
 */
#include "Kits/Help/WordPages.h"

#include "Gameplay/Puzzle/PuzzleManager.h"
#include "Kits/Help/HelpPages.h"

namespace salita {
namespace {

// An entry without a picture shows the bird, which lets the colours and sizes differ in just the
// one thing they teach.
struct Entry {
    const char* tagalog;
    const char* english;             // or another Tagalog word, where the game knows no English one
    const char* picture = "bird-1";  // under Art/Things
    int copies = 1;
    float scale = 1;
};

constexpr Entry Reaching[] = {
    {"panungkit", "sungkit", "panungkit"},
    {"patpat", "stick", "stick"},
    {"hagdan", "stairs", "stairs"},
    {"trampolin", "trampoline", "trampoline"},
    {"tulay", "bridge", "bridge"},
    {"pakpak", "wings", "wings"},
    {"ibon", "bird", "bird-1"},
};

constexpr Entry Handheld[] = {
    {"bawang", "garlic", "garlic"},     {"banal na tubig", "holy water", "holy-water"},
    {"sibat", "spear", "spear"},        {"tirador", "slingshot", "tirador"},
    {"gunting", "scissors", "gunting"}, {"susi", "key", "susi"},
};

constexpr Entry Tools[] = {
    {"walis", "broom", "walis"},   {"pala", "shovel", "shovel"},
    {"buto", "seed", "tree-seed"}, {"pandilig", "watering can", "watering-can"},
    {"garapon", "jar", "jar"},     {"palakol", "axe", "axe"},
};

// The counts are drawn at 0.7 so that three copies fit: 80 apart and 133 wide each, they span 293
// of a card that is 356 wide.
constexpr Entry CountsAndSizes[] = {
    {"isa", "one", "garlic", 1, 0.7f},
    {"dalawa", "two", "garlic", 2, 0.7f},
    {"tatlo", "three", "garlic", 3, 0.7f},
    {.tagalog = "malaki", .english = "big", .scale = 1.1f},
    {.tagalog = "maliit", .english = "small", .scale = 0.5f},
};

constexpr Entry Colours[] = {
    {"pula", "red"},    {"kahel", "orange"}, {"dilaw", "yellow"},     {"berde", "green"}, {"asul", "blue"},
    {"lila", "purple"}, {"rosas", "pink"},   {"kayumanggi", "brown"}, {"puti", "white"},  {"itim", "black"},
};

constexpr float Gap = 14;

void AddPicture(Object& card, const Entry& entry, float x) {
    const Sprite sprite(std::string("Things/") + entry.picture);
    const bool isPole = sprite.Size().y > 3 * sprite.Size().x;  // upright, it would be too thin to make out
    // Once turned, the tall room of 60 by 170 spans about 180 across, close to the 190 of the
    // usual one.
    const Vec2 room = isPole ? Vec2{60, 170} : Vec2{190, 98};
    Image& image = AddImage(card, sprite.Name(), {Anchor::Top, {x, -64}, room * entry.scale});
    // The tint is looked up by the Tagalog word, so the spelling in the table decides the colour
    // of the picture.
    image.color = PuzzleManager::TintOf(entry.tagalog);
    if (isPole) image.Owner().local.rotation = -66;
}

void AddEntry(Object& body, const Entry& entry, const Place& place) {
    Object& card = AddBox(body, "Word card", place, Theme::PictureCard);
    for (int copy = 0; copy < entry.copies; ++copy) {
        // Spreads the copies evenly about the card's middle: one lies at 0, two at -40 and 40,
        // three at -80, 0 and 80.
        const float x = 80 * (static_cast<float>(copy) - static_cast<float>(entry.copies - 1) / 2);
        AddPicture(card, entry, x);
    }
    AddLabel(card, "Tagalog", entry.tagalog, {Anchor::Bottom, {0, 63}, {-12, 50}, {1, 0}});
    AddLabel(card, "English", entry.english, {Anchor::Bottom, {0, 27}, {-12, 40}, {1, 0}},
             {Theme::Small, Anchor::Centre, Theme::SoftInk});
}

/// Two rows of cards, the lower one centred when it is shorter.
HelpPage AddEntries(Object& book, const std::string& title, std::span<const Entry> entries) {
    const HelpPage page = AddHelpPage(book, title);
    // Rounds up, so an odd entry goes to the upper row: seven make rows of four and three. There
    // must be at least one entry, as the width is divided by this.
    const std::size_t columns = (entries.size() + 1) / 2;
    // A row has one gap fewer than it has cards, so a gap is added to the body before dividing.
    // Four columns give a pitch of 277.5 and cards of 263.5, which fill 1096 exactly.
    const Vec2 pitch = (HelpBodySize + Vec2{Gap, Gap}) * Vec2{1 / static_cast<float>(columns), 0.5f};
    float y = pitch.y / 2;
    for (const auto row : {entries.first(columns), entries.subspan(columns)}) {
        // Centres each row by its own length: with four columns the upper row starts at -416.25,
        // and a lower row of three at -277.5.
        float x = -pitch.x * static_cast<float>(row.size() - 1) / 2;
        for (const Entry& entry : row) {
            AddEntry(page.body, entry, {.at = {x, y}, .size = pitch - Vec2{Gap, Gap}});
            x += pitch.x;
        }
        y -= pitch.y;
    }
    return page;
}

}  // namespace

Object& AddWordPages(Object& panel) {
    Object& book = AddGroup(panel, "Word pages");
    // The order here is the order in which the pages are turned.
    const std::vector pages{
        AddEntries(book, "Pang-abot at pantawid", Reaching),
        AddEntries(book, "Mga panlaban at gamit", Handheld),
        AddEntries(book, "Mga gamit sa Level 2 at 4", Tools),
        AddEntries(book, "Bilang at laki", CountsAndSizes),
        AddEntries(book, "Mga kulay", Colours),
    };
    AddPageTurning(book, pages);
    return book;
}

}  // namespace salita
