#pragma once

#include "Engine/Component.h"

namespace salita {

/// Stops play behind a panel, from which the child resumes, restarts the scene or goes home.
class PauseMenuUI : public Component {
public:
    Ref<Object> pausePanel;
    std::string homeSceneName = "Homepage";

    void OpenPauseMenu() { SetPaused(true); }
    void ResumeGame() { SetPaused(false); }
    void RestartLevel();
    void LeaveToHomepage();

private:
    void OnStart() override;
    void SetPaused(bool isPaused);
};

}  // namespace salita
