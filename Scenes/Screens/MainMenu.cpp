/*
 * Builds the title screen: idling figures, a floating logo, a loop of spelled words and a Play
 * button that fades to the guardian login. The word loop is worked out afresh from the elapsed
 * seconds, so it keeps no counters between calls and starts over after the last word.
 */
#include "Effects/PulseEffect.h"
#include "Kits/Interface/Fader.h"
#include "Kits/Interface/Page.h"
#include "Kits/Motion.h"
#include "Screens/FrontScreens.h"
#include "StudentSystem/CloudInit.h"

namespace salita {
namespace {

struct Trick {
    std::string word;
    std::string_view picture;
};

const Trick Tricks[] = {
    {"ibon", "Things/bird-1"},   {"tulay", "Things/bridge"},    {"pakpak", "Things/wings"},
    {"hagdan", "Things/stairs"}, {"gunting", "Things/gunting"}, {"trampolin", "Things/trampoline"},
};

/// The whole game in one loop: Dude spells a word, and the thing pops up beside him.
void AddWordTricks(Object& page) {
    // Of the 3.6 seconds, the first 0.9 spell the word, the next 0.25 grow the picture and the
    // last 0.25 shrink it again.
    constexpr float SecondsEach = 3.6f, SpellingSeconds = 0.9f, PopSeconds = 0.25f;

    AddIdler(page, "dude-idle", {-130, -335}, 1.6f);
    Label& word = AddSpeech(page, "", {.at = {-90, -74}, .size = {230, 72}});
    Image& poof = AddImage(page, "Items/poof", {.at = {105, -235}, .size = {240, 240}});
    Image& thing = AddImage(page, "", {.at = {105, -235}, .size = {250, 170}});
    // The lambda runs after this function has returned. It may capture by reference because these
    // names are themselves references to objects on the page; a plain local captured this way
    // would dangle.
    Animate(page, [&](float seconds) {
        // At 8 seconds, 8 / 3.6 cuts down to 2, which picks "pakpak", and 0.8 seconds of its turn
        // have passed.
        const Trick& trick = Tricks[static_cast<std::size_t>(seconds / SecondsEach) % std::size(Tricks)];
        const float time = std::fmod(seconds, SecondsEach);
        word.text = trick.word;
        // Halfway through the spelling of "ibon" this gives 1 + 2 = 3 letters. After the spelling
        // it runs past the word's length, so nothing is cut off.
        word.maxVisibleCharacters = 1 + static_cast<int>(time / SpellingSeconds * static_cast<float>(word.text.size()));

        const float pop = (time - SpellingSeconds) / PopSeconds;
        // The smaller of the way in and the way out decides the size. Before the pop it is
        // negative and clamps to 0, which keeps the picture unseen while the word is spelled.
        const float size = EaseInOut(Clamp01(std::fmin(pop, (SecondsEach - time) / PopSeconds)));
        thing.sprite = Sprite(trick.picture);
        thing.Owner().local.scale = {size, size};
        thing.Owner().local.rotation = 3 * std::sin(seconds * 3);
        // Without the test for a negative `pop`, the clamp would give 1 and show the smoke during
        // the spelling. It fades over two pop lengths, half a second.
        poof.color.a = pop < 0 ? 0 : Clamp01(1 - pop / 2);
    });
}

}  // namespace

void BuildMainMenu(Scene& scene) {
    Object& page = AddPage(scene, "Screens/title");
    scene.Add("School check").Add<CloudInit>();

    AddIdler(page, "nuno", {-560, -330}, 1.2f);
    AddIdler(page, "linda", {-340, -325}, 1.45f);
    AddIdler(page, "lolo", {375, -325}, 1.45f, true);
    AddIdler(page, "sibling", {510, -332}, 1.4f, true);
    AddWordTricks(page);

    AddFloating(AddImage(page, "Screens/logo", {.at = {0, 232}}).Owner());

    Button& play = AddButton(page, "Play", {.at = {0, 52}, .size = {300, 108}}, {Theme::Gold, "play"});
    play.GetInChildren<Label>()->font = Theme::Title;
    play.Owner().Add<PulseEffect>().pulseAmount = 0.03f;
    OnClick(play, [&fader = AddFader(scene)] { fader.FadeToScene("GuardianLoginScene"); });
}

}  // namespace salita
