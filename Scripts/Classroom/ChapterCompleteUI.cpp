/*
 * Fills the completion screen in two steps: the run manager's local times at once, then the best
 * time from the cloud save when its result is known. That result can arrive by event or already be
 * there when the screen starts, and both ways lead to `DisplayCloudResult`.
 */
#include "Classroom/ChapterCompleteUI.h"

#include "Classroom/ChapterRunManager.h"
#include "Classroom/TimeFormat.h"
#include "Core/Log.h"
#include "Ui/Label.h"

namespace salita {

void ChapterCompleteUI::OnStart() {
    runManager = ChapterRunManager::Instance;
    if (!runManager) {
        Log::Warning("No ChapterRunManager was found. Start the game from the chapter's first scene.");
        return DisplayTimes(0, 0);
    }

    DisplayTimes(runManager->LastCompletionTime(), runManager->LastBestTime());
    runManager->CloudSaveCompleted.Add(*this, &ChapterCompleteUI::DisplayCloudResult);
    // Checked after subscribing, because a save that finished before this screen started would not
    // be announced to it.
    if (runManager->IsCloudSaveFinished()) {
        DisplayCloudResult(runManager->LastCloudSaveSucceeded(), runManager->LastCloudSaveMessage(),
                           runManager->LastCloudBestTime());
    }
}

void ChapterCompleteUI::OnDestroy() {
    if (runManager) runManager->CloudSaveCompleted.Remove(*this);
}

void ChapterCompleteUI::DisplayTimes(float time, float bestTime) const {
    SetText(timeRecordText, FormatTime(time));
    SetText(personalBestText, FormatTime(bestTime));
}

void ChapterCompleteUI::DisplayCloudResult(bool success, const std::string& message, float cloudBestTime) {
    // Only the first result counts, should both the event and the check above deliver one.
    if (std::exchange(cloudResultDisplayed, true)) return;
    // A successful save with a cloud time of 0 still shows the local best.
    const std::string best = FormatTime(success && cloudBestTime > 0 ? cloudBestTime : runManager->LastBestTime());
    SetText(personalBestText, best);
    if (success) return Log::Info("Completion screen updated with the cloud personal best: {}", best);
    Log::Warning("Cloud personal best was unavailable. Showing the local personal best. {}", message);
}

}  // namespace salita
