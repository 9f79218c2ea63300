/*
 * Keeps the panel and the global time scale in step, and sets the scale back to 1 before any scene
 * change, since it is not tied to one scene.
 */
#include "Shell/PauseMenuUI.h"

#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Ui/TextInput.h"

namespace salita {

void PauseMenuUI::OnStart() {
    Hide(pausePanel);
    Time::SetScale(1);
}

void PauseMenuUI::SetPaused(bool isPaused) {
    if (!pausePanel) return;
    SetShown(pausePanel, isPaused);
    Time::SetScale(isPaused ? 0 : 1);
    // Takes the focus away so that typing does not go on behind the panel.
    if (TextInput* typing = TextInput::Focused(); typing && isPaused) typing->Unfocus();
}

void PauseMenuUI::RestartLevel() {
    Time::SetScale(1);
    ReloadActiveScene();
}

void PauseMenuUI::LeaveToHomepage() {
    Time::SetScale(1);
    LoadScene(homeSceneName);
}

}  // namespace salita
