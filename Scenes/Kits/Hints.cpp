/*
 * Ties the visibility of banners and speech bubbles to conditions, each watched by a ShownWhile
 * rule on a scene object of its own, apart from the target.
 */
#include "Kits/Hints.h"

#include "Effects/ShownWhile.h"
#include "Kits/Page.h"
#include "Ui/Canvas.h"

namespace salita {

void ShowWhile(Level& level, Object& target, Condition holds) {
    auto& rule = level.scene.Add("Show " + target.name).Add<ShownWhile>();
    rule.target = target;
    rule.holds = std::move(holds);
}

Label& AddHint(Level& level, std::string_view picture, std::string text, Condition holds, HintRow row) {
    Label& hint = AddBanner(level.hud.canvas, "Hint");
    hint.text = std::move(text);
    hint.padding.x = 96;
    if (row == HintRow::Second) hint.Owner().local.position.y -= 86;
    AddImage(hint.Owner(), picture, {Anchor::Left, {52, 0}, {72, 72}});
    // While the word box is shown, the hint stays away and `holds` is not even asked.
    ShowWhile(level, hint.Owner(),
              [wordBox = level.manager.promptPanel, holds = std::move(holds)] { return !IsShown(wordBox) && holds(); });
    return hint;
}

void AddRemark(Level& level, Vec2 tip, std::string text, Condition holds) {
    Object& remark = level.scene.Add("Remark", tip);
    remark.Add<WorldCanvas>().sortingLayer = Depth::Props;
    // The tail hangs at 0.4 of the width, which is 34 left of the middle of a 340 wide bubble.
    // Moving the bubble 34 to the right puts the tail straight above `tip`, so width and offset
    // must change together.
    AddSpeech(remark, std::move(text), {.at = {34, 80}, .size = {340, 100}}).font = {26};
    ShowWhile(level, remark, std::move(holds));
}

}  // namespace salita
