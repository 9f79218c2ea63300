/*
 * Builds a modal of four lessons to leaf through and shows it at once; the round button on the
 * panel closes it from any page, the button on the last page only from there.
 */
#include "Kits/Help/Tutorial.h"

#include "Kits/Help/HelpPages.h"

namespace salita {

void AddTutorial(Object& canvas) {
    const Modal modal = AddModal(canvas, "Tutorial", HelpPanelSize);
    // AddModal leaves its root hidden, so without this the tutorial would never greet anyone.
    Show(&modal.root);

    const std::vector pages{AddMovingLesson(modal.panel), AddTypingLesson(modal.panel), AddDraggingLesson(modal.panel),
                            AddTalkingLesson(modal.panel)};
    AddPageTurning(modal.panel, pages);

    HideOnClick(AddRoundButton(modal.panel, "Close tutorial", "close", HelpTopRight, Theme::Sand), modal.root);
    HideOnClick(AddButton(AddGroup(pages.back().root, "Last step", HelpFooter), "Tara na!",
                          {Anchor::Right, {-130, 0}, {260, 92}}, {Theme::Green, "play", "Start playing"}),
                modal.root);
}

}  // namespace salita
