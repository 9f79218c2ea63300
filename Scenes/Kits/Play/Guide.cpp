/*
 * Keeps what the child reads in step with the level by asking again each frame, so nothing has to
 * announce a change. KeepUpToDate is the base, ShowWhile turns a condition into showing and
 * hiding, and the hints, remarks, tallies and guide are built on these two. The callbacks stay
 * with their watcher in the scene, so what they capture by reference must last as long as it does.
 */
#include "Kits/Play/Guide.h"

#include <fmt/core.h>

#include "Effects/EachFrame.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Graphics/Camera.h"
#include "Ui/Image.h"

namespace salita {

void KeepUpToDate(Level& level, std::function<void()> refresh) {
    level.scene.Add("Watcher").Add<EachFrame>().update = std::move(refresh);
}

// The watcher is an object of its own and not part of the target, since a hidden target could not
// be counted on to bring itself back.
void ShowWhile(Level& level, Object& target, Condition holds) {
    KeepUpToDate(level, [shown = Ref<Object>(target), holds = std::move(holds)] { SetShown(shown, holds()); });
}

void AddGreeting(Level& level, std::string name, const MessageLook& look) {
    const Message greeting = AddMessage(level.panels, std::move(name), look);
    HideOnClick(greeting.button, greeting.root);
    Show(&greeting.root);
}

Label& AddHint(Level& level, std::string_view picture, std::string text, Condition holds, HintRow row) {
    Label& hint = AddBanner(level.hud.canvas, "Hint");
    hint.text = std::move(text);
    hint.padding.x = 96;
    constexpr float RowHeight = 86;
    if (row != HintRow::First) hint.Owner().local.position.y -= RowHeight;
    if (row == HintRow::Third) hint.Owner().local.position.y -= RowHeight;
    if (row == HintRow::SecondLeftHalf) {
        // Narrowing from 760 to 440 while the middle moves from 80 to -80 keeps the left edge at
        // -300 and draws the right one in from 460 to 140.
        hint.Get<Widget>()->size.x = 440;
        hint.Owner().local.position.x = -80;
    }
    AddImage(hint.Owner(), picture, {Anchor::Left, {52, 0}, {72, 72}});
    ShowWhile(level, hint.Owner(),
              [wordBox = level.manager.promptPanel, holds = std::move(holds)] { return !IsShown(wordBox) && holds(); });
    return hint;
}

namespace {

constexpr Place AroundTheTip{.at = {34, 80}, .size = {340, 100}};
constexpr float TailReach = AroundTheTip.size.x / 2 - 56;  // from the middle, as far as the bubble's edge is straight

}  // namespace

Label& AddSpeechBubble(Object& parent, Vec2 tip, std::string text, int depth) {
    Object& canvas = AddWorldCanvas(parent, "Speech bubble", tip, depth);
    Label& words = AddSpeech(canvas, std::move(text), AroundTheTip);
    words.font = Theme::InWorld;

    // A speaker near the edge of the screen keeps the words on it: the bubble slides in, and its tail stays put.
    Object& bubble = *words.Owner().Parent();
    // The tail is taken to be the first Image found in the bubble, so another one put before it
    // would be slid instead.
    Object& tail = bubble.GetInChildren<Image>()->Owner();
    canvas.Add<EachFrame>().update = [&canvas, &bubble, &tail] {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        const Rect screen = Screen::Current().Canvas().Grown(-Theme::Margin);
        const float middle = camera->WorldToScreen(canvas.Position()).x + AroundTheTip.at.x,
                    half = AroundTheTip.size.x / 2;
        // How far the bubble must move to be back on the screen: positive if it sticks out on the
        // left, negative if on the right, otherwise 0. With `screen.min.x` at -600 and the middle
        // at -500, the bubble begins at -670 and the result is 70.
        const float inward =
            std::max(screen.min.x - (middle - half), 0.0f) + std::min(screen.max.x - (middle + half), 0.0f);
        // Stops the slide before the tail would leave the straight part of the edge: with a reach
        // of 114 it stays between -148 and 80.
        const float slide = std::clamp(inward, -AroundTheTip.at.x - TailReach, -AroundTheTip.at.x + TailReach);
        bubble.local.position.x = AroundTheTip.at.x + slide;
        tail.local.position.x = -slide;
    };
    return words;
}

void AddRemark(Level& level, Vec2 tip, std::string text, Condition holds) {
    Object& remark = level.scene.Add("Remark", tip);
    AddSpeechBubble(remark, {}, std::move(text), Depth::Props);
    ShowWhile(level, remark, std::move(holds));
}

void AddGuide(Level& level, std::function<Advice()> advise) {
    // The advice is worked out here for showing and again below for the words, so `advise` should
    // be cheap and change nothing.
    Label& hint = AddHint(level, "Icons/note", "", [advise] { return Time::Scale() > 0 && advise(); });
    auto& picture = *hint.GetInChildren<Image>();
    KeepUpToDate(level, [&hint, &picture, advise = std::move(advise)] {
        const Advice advice = advise();
        hint.text = advice.text;
        // With no advice the last picture stays, as the banner is hidden then anyway.
        if (advice) picture.sprite = Sprite(advice.picture);
    });
}

void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count) {
    Label& tally = AddCounter(level.hud.canvas, "Tally", icon);
    KeepUpToDate(level, [&tally, word = std::move(word), goal, count = std::move(count)] {
        tally.text = fmt::format("{}: {}/{}", word, count(), goal);
    });
}

void AddOverheadLabel(Level& level, std::string name) {
    Object& canvas = AddWorldCanvas(level.dude.object, "Over his head", {0, 1.35f}, Depth::Things);
    Object& counter = AddGroup(canvas, "Overhead label", {.size = {214, 46}});
    Object& pill = AddBox(counter, "Pill", Whole, Theme::Pill);
    const Label& label = AddLabel(counter, std::move(name), "", Whole, {Theme::Small});
    // The pill lies beside the label and not above it in the tree, so hiding it leaves the label
    // switched on.
    ShowWhile(level, pill, [&label] { return !label.text.empty(); });
}

Advice AdviceToGet(const Dude& dude, const WantedTool& tool) {
    const Object* copy = FindByName(tool.copyName);
    // This comes before the test for a full hand, because what fills the hand may be this very
    // tool.
    if (copy && copy->IsAtOrUnder(dude.object)) return {};
    if (dude.hands.HasHeldTool())
        return {"Icons/drop", fmt::format("Bitiwan muna ang hawak mo.\nKailangan mo ng {}.", tool.word)};
    if (!copy) return {"Icons/note", tool.riddle};

    const Vec2 way = copy->Position() - dude.object.Position();
    const char* side = way.x < 0 ? "gawing kaliwa" : "gawing kanan";
    // Up or down is said only when that distance is over 3 and outweighs the sideways one: {2, -4}
    // gives below, while {5, 4} stays with right.
    if (std::abs(way.y) > std::max(3.0f, std::abs(way.x))) side = way.y < 0 ? "ibaba" : "itaas";
    // A rider takes nothing by touch.
    const char* verb = dude.hands.IsRidingBird() ? "Hilahin papunta kay Dude" : "Pulutin";
    return {tool.picture, fmt::format("{} ang {}.\nNasa {} ito.", verb, tool.word, side)};
}

}  // namespace salita
