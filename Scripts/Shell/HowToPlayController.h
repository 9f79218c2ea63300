#pragma once

#include "Engine/Component.h"

namespace salita {

/// The how-to-play menu: a main page of topics, and detail pages of which one shows at a time.
class HowToPlayController : public Component {
public:
    Ref<Object> mainBackgroundPanel;
    Ref<Object> mainMenuPanel;
    std::vector<Ref<Object>> allSubPanels;

    /// Also the way back from a detail page.
    void OpenHowToPlayMenu() { OpenSubPanel(mainMenuPanel); }
    void OpenSubPanel(Object* panelToOpen);
    void CloseEntireHowToPlayMenu();

private:
    void HidePages();
};

}  // namespace salita
