/*
 * Times a chapter run and stores its result twice, first as a personal best on the device and then
 * through the cloud service. Starting a run clears the timer and the last result; completing it
 * fills the result and fixes the key that joins student and chapter. The cloud's answer carries
 * its run with it, so a late one can still update the stored best without touching the results of
 * a newer run.
 */
#include "Classroom/ChapterRunManager.h"

#include <limits>

#include "Classroom/ChapterTimeCloudService.h"
#include "Classroom/TimeFormat.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Storage/Preferences.h"
#include "StudentSystem/StudentAccountDatabase.h"

namespace salita {
namespace {

void StoreBestTime(const std::string& key, float seconds) {
    Preferences::Current().SetFloat(key, seconds);
    Preferences::Current().Save();
}

}  // namespace

void ChapterRunManager::OnCreate() {
    BecomeLastingInstance(*this, Instance);
    // Goes through Instance because this object may be a later copy: the lasting manager is then
    // restarted with the copy's chapter number.
    if (startChapterOnAwake) Instance->StartChapter(chapterNumber);
}

void ChapterRunManager::OnFrame() {
    if (timerRunning) elapsedTime += Time::RealDelta();
}

void ChapterRunManager::StartChapter(int newChapterNumber) {
    chapterNumber = newChapterNumber;
    elapsedTime = 0;
    timerRunning = true;
    ++runsStarted;
    last = {};
    Log::Info("Chapter {} timer started.", chapterNumber);
}

void ChapterRunManager::CompleteCurrentChapter() {
    if (!timerRunning) return;
    timerRunning = false;
    last.chapter = chapterNumber;
    last.time = GetElapsedTime();
    // The key is fixed now, since another student may be active by the time the cloud answers.
    lastCompletedRun = {runsStarted, GetStudentBestTimeKey()};
    // Must be entered before the cloud save. A refused request answers during that call, and
    // SaveCloudBestLocally looks the key up with at(), which throws when it is missing.
    newestRunByKey[lastCompletedRun.bestTimeKey] = runsStarted;

    // Comes before the cloud save, whose answer may replace both last.bestTime and the stored
    // value.
    SaveLocalPersonalBest();
    SaveResultToCloud();
    Log::Info("Chapter {} completed in {}. Local personal best: {}", last.chapter, FormatTime(last.time),
              FormatTime(last.bestTime));
}

std::string ChapterRunManager::GetStudentBestTimeKey() const {
    const std::string studentId = Trim(StudentAccountDatabase::GetActiveStudentId());
    return fmt::format("Student_{}_Chapter_{}_BestTime", studentId.empty() ? "NoActiveStudent" : studentId,
                       chapterNumber);
}

void ChapterRunManager::SaveLocalPersonalBest() {
    const std::string& key = lastCompletedRun.bestTimeKey;
    // A key that was never stored reads as the largest float, so a first run of 95 seconds becomes
    // the best.
    const float stored = Preferences::Current().GetFloat(key, std::numeric_limits<float>::max());
    last.bestTime = std::min(last.time, stored);
    if (last.time < stored) StoreBestTime(key, last.time);
}

void ChapterRunManager::SaveResultToCloud() {
    const auto onReport = [this, run = lastCompletedRun](bool success, const std::string& message, float best) {
        OnCloudSaveCompleted(run, success, message, success ? best : 0);
    };
    // This run's time also goes in as the local best, so a lower time kept on the device is not
    // sent to the school.
    ChapterTimeCloudService::SaveChapterResult(last.chapter, last.time, last.time, this, onReport);
}

void ChapterRunManager::OnCloudSaveCompleted(const Run& run, bool success, const std::string& message,
                                             float cloudBestTime) {
    SaveCloudBestLocally(run, cloudBestTime);
    if (run.number == runsStarted) {
        last.cloudSaveFinished = true;
        last.cloudSaveSucceeded = success;
        last.cloudSaveMessage = message;
        last.cloudBestTime = cloudBestTime;
        // A failed save reports 0, which leaves the local best in place.
        if (cloudBestTime > 0) last.bestTime = cloudBestTime;
        CloudSaveCompleted.Raise(success, message, cloudBestTime);
    }
    if (!success) return Log::Warning("Cloud chapter result was not saved: {}", message);
    Log::Info("Cloud chapter result saved. Cloud personal best: {}", FormatTime(cloudBestTime));
}

/// The school's best holds even over a lower one on the device, but not over that of a run it has yet to hear of.
void ChapterRunManager::SaveCloudBestLocally(const Run& run, float cloudBestTime) const {
    // If runs 1 and 2 complete under the same key, a late answer to run 1 finds 2 here and is not
    // stored. Had run 2 used another key, it would be.
    const bool overtaken = newestRunByKey.at(run.bestTimeKey) != run.number;
    if (cloudBestTime > 0 && !overtaken) StoreBestTime(run.bestTimeKey, cloudBestTime);
}

}  // namespace salita
