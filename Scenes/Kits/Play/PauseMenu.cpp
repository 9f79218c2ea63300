/*
 * Builds the pause menu on a canvas of its own in the Menus order, while the button that opens it
 * goes on the HUD canvas passed in. PauseMenuUI gets the modal's root as its panel, and its
 * methods answer the opening button and three of the four choices. The remaining choice goes to
 * the how-to-play controller, which is built on the same canvas.
 */
#include "Kits/Play/PauseMenu.h"

#include "Kits/Help/HowToPlay.h"
#include "Kits/Interface/Controls.h"
#include "Kits/Motion.h"
#include "Shell/AudioManager.h"
#include "Shell/PauseMenuUI.h"

namespace salita {

void AddPauseMenu(Scene& scene, Object& hudCanvas) {
    Object& canvas = AddCanvas(scene, "Pause canvas", Theme::Menus);
    const Modal modal = AddModal(canvas, "Pause menu", {780, 500});
    HowToPlayController& howToPlay = AddHowToPlay(canvas);

    auto& menu = canvas.Add<PauseMenuUI>();
    menu.pausePanel = modal.root;
    menu.homeSceneName = "HomePageScene";

    Button& pause = AddRoundButton(hudCanvas, "Pause", "pause", {Anchor::TopRight, {-68, -70}});
    OnClick(pause, menu, &PauseMenuUI::OpenPauseMenu);

    AddLabel(modal.panel, "Title", "Pahinga muna", {Anchor::Left, {180, 130}, {260, 160}}, {Theme::Title});
    AddFloating(AddImage(modal.panel, "Portraits/dude", {Anchor::Left, {180, -80}, {230, 230}}).Owner());

    // Rows count downward from 0. They are 110 apart and a button is 94 high, so 16 pixels stay
    // free between two: row 2 lies at -81 - 220 = -301. The click sound is added here, ahead of
    // the action that the caller adds to the returned event.
    const auto addChoice = [&](float row, std::string caption, const ButtonLook& look) -> Event<>& {
        const Place place{Anchor::TopRight, {-232, -81 - 110 * row}, {392, 94}};
        Button& button = AddButton(modal.panel, std::move(caption), place, look);
        button.onClick.Add(menu, AudioManager::PlayClick);
        return button.onClick;
    };
    addChoice(0, "Magpatuloy", {Theme::Green, "play", "Resume"}).Add(menu, &PauseMenuUI::ResumeGame);
    addChoice(1, "Ulitin", {Theme::Gold, "restart", "Restart"}).Add(menu, &PauseMenuUI::RestartLevel);
    addChoice(2, "Paano maglaro", {Theme::Sky, "help", "How to play"})
        .Add(howToPlay, &HowToPlayController::OpenHowToPlayMenu);
    addChoice(3, "Lumabas", {Theme::Sand, "home", "Home"}).Add(menu, &PauseMenuUI::LeaveToHomepage);
}

}  // namespace salita
