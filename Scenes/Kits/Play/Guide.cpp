#include "Kits/Play/Guide.h"

#include <fmt/core.h>

#include "Effects/EachFrame.h"
#include "Engine/Time.h"
#include "Ui/Image.h"

namespace salita {

void KeepUpToDate(Level& level, std::function<void()> refresh) {
    level.scene.Add("Watcher").Add<EachFrame>().update = std::move(refresh);
}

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
    if (row != HintRow::First) hint.Owner().local.position.y -= 86;
    if (row == HintRow::SecondLeftHalf) {
        hint.Get<Widget>()->size.x = 440;
        hint.Owner().local.position.x = -80;
    }
    AddImage(hint.Owner(), picture, {Anchor::Left, {52, 0}, {72, 72}});
    ShowWhile(level, hint.Owner(),
              [wordBox = level.manager.promptPanel, holds = std::move(holds)] { return !IsShown(wordBox) && holds(); });
    return hint;
}

Label& AddSpeechBubble(Object& parent, Vec2 tip, std::string text, int depth) {
    Label& words = AddSpeech(AddWorldCanvas(parent, "Speech bubble", tip, depth), std::move(text),
                             {.at = {34, 80}, .size = {340, 100}});
    words.font = Theme::InWorld;
    return words;
}

void AddRemark(Level& level, Vec2 tip, std::string text, Condition holds) {
    Object& remark = level.scene.Add("Remark", tip);
    AddSpeechBubble(remark, {}, std::move(text), Depth::Props);
    ShowWhile(level, remark, std::move(holds));
}

void AddGuide(Level& level, std::function<Advice()> advise) {
    Label& hint = AddHint(level, "Icons/note", "", [advise] { return Time::Scale() > 0 && advise(); });
    auto& picture = *hint.GetInChildren<Image>();
    KeepUpToDate(level, [&hint, &picture, advise = std::move(advise)] {
        const Advice advice = advise();
        hint.text = advice.text;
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
    ShowWhile(level, pill, [&label] { return !label.text.empty(); });
}

Advice AdviceToGet(const Dude& dude, const WantedTool& tool) {
    const Object* copy = FindByName(tool.copyName);
    if (copy && copy->IsAtOrUnder(dude.object)) return {};
    if (dude.hands.HasHeldTool())
        return {"Icons/drop", fmt::format("Bitiwan muna ang hawak mo.\nKailangan mo ng {}.", tool.word)};
    if (!copy) return {"Icons/note", tool.riddle};

    const Vec2 way = copy->Position() - dude.object.Position();
    const char* side = way.x < 0 ? "gawing kaliwa" : "gawing kanan";
    if (std::abs(way.y) > std::max(3.0f, std::abs(way.x))) side = way.y < 0 ? "ibaba" : "itaas";
    // A rider takes nothing by touch.
    const char* verb = dude.hands.IsRidingBird() ? "Hilahin papunta kay Dude" : "Pulutin";
    return {tool.picture, fmt::format("{} ang {}.\nNasa {} ito.", verb, tool.word, side)};
}

}  // namespace salita
