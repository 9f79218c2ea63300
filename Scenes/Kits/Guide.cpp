#include "Kits/Guide.h"

#include <fmt/core.h>

#include "Effects/LiveText.h"
#include "Engine/Time.h"
#include "Kits/Terrain.h"
#include "Shell/TownDialogueManager.h"
#include "Shell/TownDialogueTrigger.h"

namespace salita {
namespace {

void KeepWritten(Level& level, Label& label, std::function<std::string()> write) {
    auto& text = level.scene.Add("Live text").Add<LiveText>();
    text.label = label;
    text.write = std::move(write);
}

}  // namespace

TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines) {
    auto& talk =
        AddZone(level, "Talk", {{left, level.plan.lowest}, {right, level.plan.height}}).Add<TownDialogueTrigger>();
    talk.dialogueManager = box;
    talk.dialogueLines = std::move(lines);
    return talk;
}

void AddGuide(Level& level, std::function<std::string()> advise) {
    KeepWritten(level, AddBanner(level.hud.canvas, "Guide"),
                [advise = std::move(advise), wordBox = level.manager.promptPanel] {
                    return Time::Scale() == 0 || IsShown(wordBox) ? "" : advise();
                });
}

void AddTally(Level& level, std::string word, std::string_view icon, int goal, std::function<int()> count) {
    KeepWritten(level, AddCounter(level.hud.canvas, "Tally", icon),
                [word = std::move(word), goal, count = std::move(count)] {
                    return fmt::format("{}: {}/{}", word, count(), goal);
                });
}

std::string AdviceToGet(const Dude& dude, const WantedTool& tool) {
    const Object* copy = FindByName(tool.copyName);
    if (copy && copy->IsAtOrUnder(dude.object)) return "";
    if (dude.hands.HasHeldTool()) return fmt::format("Bitawan muna ang hawak mo.\nKailangan mo ng {}.", tool.word);
    if (!copy) return tool.riddle;

    const Vec2 way = copy->Position() - dude.object.Position();
    const char* side = way.x < 0 ? "kaliwa" : "kanan";
    if (std::abs(way.y) > std::max(3.0f, std::abs(way.x))) side = way.y < 0 ? "ibaba" : "itaas";
    return fmt::format("Pulutin ang {}. Nasa {} mo ito.", tool.word, side);
}

}  // namespace salita
