#pragma once

#include "Engine/Component.h"

namespace salita {

class CanvasGroup;

/// A cover over the whole screen that lifts when the scene opens, and comes down again on the way to the next.
class SceneFader : public Component {
public:
    Ref<CanvasGroup> fadeCanvasGroup;
    float fadeDuration = 0.4f;  // real seconds

    /// Only the first call counts. Without a cover the scene opens at once.
    void FadeToScene(std::string sceneName);

private:
    void OnStart() override;
    Routine Fade(float from, float to);
    Routine FadeOutThenLoad(std::string sceneName);

    bool isFading = false;
};

}  // namespace salita
