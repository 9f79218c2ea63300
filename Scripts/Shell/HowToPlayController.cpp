/*
 * Hides the main page and every detail page before showing the requested one, so pages never
 * overlap; the background stays up behind them.
 */
#include "Shell/HowToPlayController.h"

namespace salita {

void HowToPlayController::OpenSubPanel(Object* panelToOpen) {
    Show(mainBackgroundPanel);
    HidePages();
    Show(panelToOpen);
}

void HowToPlayController::CloseEntireHowToPlayMenu() {
    HidePages();
    Hide(mainBackgroundPanel);
}

void HowToPlayController::HidePages() {
    Hide(mainMenuPanel);
    for (Object* panel : allSubPanels) Hide(panel);
}

}  // namespace salita
