/*
 * Builds the tutorial as a modal that is shown at once, with its lessons as pages to turn. One
 * closing action serves both the round button on the panel and the "Tara na!" button on the last
 * page.
 */
#include "Kits/Tutorial.h"

#include "Kits/HelpPages.h"
#include "Shell/AudioManager.h"

namespace salita {

void AddTutorial(Object& canvas) {
    const Modal modal = AddModal(canvas, "Tutorial", HelpPanelSize);
    Show(&modal.root);

    const std::vector pages{AddMovingLesson(modal.panel), AddTypingLesson(modal.panel), AddDraggingLesson(modal.panel),
                            AddTalkingLesson(modal.panel)};
    AddPageTurning(modal.panel, pages);

    // `root` refers to the object itself, not to the local `modal`, which is gone when a button is
    // pressed.
    const auto close = [&root = modal.root] {
        AudioManager::PlayClick();
        Hide(&root);
    };
    AddRoundButton(modal.panel, "Close tutorial", "close", HelpTopRight, Theme::Sand).onClick.Add(modal.root, close);
    AddButton(AddGroup(pages.back().root, "Last step", HelpFooter), "Tara na!", {Anchor::Right, {-130, 0}, {260, 92}},
              {Theme::Green, "play", "Start playing"})
        .onClick.Add(modal.root, close);
}

}  // namespace salita
