/*
 * Leads the child through a task with conversations, a changing hint and a tally of progress. The
 * hint and the tally are given functions rather than values and ask them again each frame, so they
 * follow the game without being told of changes. AdviceToGet works out one such piece of advice,
 * for a tool that Dude needs.
 */
#include "Kits/Guide.h"

#include <fmt/core.h>

#include "Effects/EachFrame.h"
#include "Engine/Time.h"
#include "Kits/Hints.h"
#include "Kits/Terrain.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"
#include "Ui/Image.h"

namespace salita {

TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines) {
    auto& talk =
        AddZone(level, "Talk", {{left, level.plan.lowest}, {right, level.plan.height}}).Add<TownDialogueTrigger>();
    talk.dialogueManager = box;
    talk.dialogueLines = std::move(lines);
    return talk;
}

void AddGuide(Level& level, std::function<Advice()> advise) {
    // Copied here and moved below, so this line must come first. Both copies are called as the
    // game runs, so `advise` should be quick and change nothing.
    Label& hint = AddHint(level, "Icons/note", "", [advise] { return Time::Scale() > 0 && advise(); });
    auto& picture = *hint.GetInChildren<Image>();
    level.scene.Add("Guide").Add<EachFrame>().update = [&hint, &picture, advise = std::move(advise)] {
        const Advice advice = advise();
        hint.text = advice.text;
        // Empty advice names no picture, so the last one stays.
        if (advice) picture.sprite = Sprite(advice.picture);
    };
}

void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count) {
    Label& tally = AddCounter(level.hud.canvas, "Tally", icon);
    tally.Owner().Add<EachFrame>().update = [&tally, word = std::move(word), goal, count = std::move(count)] {
        tally.text = fmt::format("{}: {}/{}", word, count(), goal);
    };
}

Advice AdviceToGet(const Dude& dude, const WantedTool& tool) {
    const Object* copy = FindByName(tool.copyName);
    if (copy && copy->IsAtOrUnder(dude.object)) return {};
    // Comes before the search for a copy, as a full hand can't take the tool.
    if (dude.hands.HasHeldTool())
        return {"Icons/drop", fmt::format("Bitiwan muna ang hawak mo.\nKailangan mo ng {}.", tool.word)};
    if (!copy) return {"Icons/note", tool.riddle};

    const Vec2 way = copy->Position() - dude.object.Position();
    const char* side = way.x < 0 ? "kaliwa" : "kanan";
    // Up or down is named only when the height differs by more than 3 and by more than the
    // distance sideways: (2, 5) gives "itaas", (-6, 4) gives "kaliwa".
    if (std::abs(way.y) > std::max(3.0f, std::abs(way.x))) side = way.y < 0 ? "ibaba" : "itaas";
    // A rider takes nothing by touch.
    const char* verb = dude.hands.IsRidingBird() ? "Hilahin papunta kay Dude" : "Pulutin";
    return {tool.picture, fmt::format("{} ang {}.\nNasa gawing {} ito.", verb, tool.word, side)};
}

}  // namespace salita
