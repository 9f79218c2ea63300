#pragma once

#include "Engine/Component.h"

namespace salita {

class ChapterRunManager;
class Label;

/// Shows the time of the chapter just finished and the student's best: the device's at first, then the school's.
class ChapterCompleteUI : public Component {
public:
    Ref<Label> timeRecordText;
    Ref<Label> personalBestText;

private:
    void OnStart() override;
    void OnDestroy() override;

    void DisplayTimes(float time, float bestTime) const;
    void DisplayCloudResult(bool success, const std::string& message, float cloudBestTime);

    Ref<ChapterRunManager> runManager;
    bool cloudResultDisplayed = false;
};

}  // namespace salita
