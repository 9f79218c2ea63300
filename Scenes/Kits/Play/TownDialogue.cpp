/*
 * Builds the conversation box and the zones that start conversations. The canvas version makes the
 * shaded panel, the frame, its two labels and its button, and hands them to a TownDialogueManager.
 * The level version puts that box on the level's panels canvas and ties the HUD's opacity to it. A
 * talk zone carries its own lines and a link to the box.
 */
#include "Kits/Play/TownDialogue.h"

#include "Kits/Play/Guide.h"
#include "Kits/World/Terrain.h"
#include "Shell/AudioManager.h"

namespace salita {

TownDialogueManager& AddTownDialogue(Object& canvas) {
    Object& holder = AddGroup(canvas, "Town dialogue");
    auto& manager = holder.Add<TownDialogueManager>();
    manager.loloDialogueFrame = Sprite("Dialogue/frame-lolo");
    manager.dudeDialogueFrame = Sprite("Dialogue/frame-dude");
    manager.nunoDialogueFrame = Sprite("Dialogue/frame-nuno");

    Object& panel = AddShade(holder, "Dialogue panel", Theme::LightShade);
    manager.dialoguePanel = panel;

    manager.dialogueFrameImage = AddImage(panel, manager.loloDialogueFrame.Name(), {Anchor::Top, {0, -136}});
    Object& frame = manager.dialogueFrameImage->Owner();
    const TextLook speech{Theme::Caption, Anchor::Left};
    // The insets mirror each other: 260 pixels stay free on opposite sides of the frame.
    manager.loloNunoDialogueText = AddLabel(frame, "Their words", "", Inset(40, 50, 260, 25), speech);
    manager.dudeDialogueText = AddLabel(frame, "Dude's words", "", Inset(260, 50, 40, 25), speech);

    manager.continueButton = AddButton(frame, "Ituloy", {Anchor::BottomRight, {-120, -54}, {232, 92}},
                                       {Theme::Green, "next", "Continue dialogue"});
    manager.continueButton->onClick.Add(manager, AudioManager::PlayClick);
    return manager;
}

TownDialogueManager& AddTownDialogue(Level& level) {
    TownDialogueManager& box = AddTownDialogue(level.panels);
    // The second canvas is found through the note button, so the manager must have that button by
    // now.
    for (Object* canvas : {&level.hud.canvas, level.manager.noteButton->Parent()}) {
        KeepUpToDate(level, [&box, &group = canvas->Add<CanvasGroup>()] {
            group.alpha = IsShown(box.dialoguePanel) ? 0.0f : 1.0f;
        });
    }
    return box;
}

TownDialogueTrigger& AddTalk(Level& level, TownDialogueManager& box, float left, float right,
                             std::vector<TownDialogueLine> lines) {
    // From the lowest floor to the ceiling, so that Dude's height makes no difference.
    auto& talk =
        AddZone(level, "Talk", {{left, level.plan.lowest}, {right, level.plan.height}}).Add<TownDialogueTrigger>();
    talk.dialogueManager = box;
    talk.dialogueLines = std::move(lines);
    return talk;
}

}  // namespace salita
