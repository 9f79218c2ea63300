#pragma once

#include <map>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace salita {

/// Times a chapter in real seconds, across its scenes and pauses, and keeps the result for the completion screen.
/// The first one outlives its scene; a later one restarts it and removes itself.
class ChapterRunManager : public Component {
public:
    static inline Ref<ChapterRunManager> Instance;

    int chapterNumber = 2;
    bool startChapterOnAwake = true;

    /// The school's answer to the last run: success, message and best time. Not raised once a newer run has started.
    Event<bool, const std::string&, float> CloudSaveCompleted;

    /// From zero, even while a run is under way.
    void StartChapter(int newChapterNumber);

    /// Stops a running timer, keeps the student's best on the device and sends the time to the school.
    void CompleteCurrentChapter();

    float GetElapsedTime() const { return static_cast<float>(elapsedTime); }
    bool IsTimerRunning() const { return timerRunning; }

    // The last completed run. A start clears all of these.
    int LastCompletedChapter() const { return last.chapter; }
    float LastCompletionTime() const { return last.time; }
    float LastBestTime() const { return last.bestTime; }
    bool IsCloudSaveFinished() const { return last.cloudSaveFinished; }
    bool LastCloudSaveSucceeded() const { return last.cloudSaveSucceeded; }
    const std::string& LastCloudSaveMessage() const { return last.cloudSaveMessage; }
    float LastCloudBestTime() const { return last.cloudBestTime; }

private:
    struct Result {
        int chapter = 0;
        float time = 0;
        float bestTime = 0;
        bool cloudSaveFinished = false;
        bool cloudSaveSucceeded = false;
        std::string cloudSaveMessage;
        float cloudBestTime = 0;
    };

    /// Ties a report from the school to the run that asked for it.
    struct Run {
        int number = 0;
        std::string bestTimeKey;
    };

    void OnCreate() override;
    void OnFrame() override;

    std::string GetStudentBestTimeKey() const;
    void SaveLocalPersonalBest();
    void SaveResultToCloud();
    void OnCloudSaveCompleted(const Run& run, bool success, const std::string& message, float cloudBestTime);
    void SaveCloudBestLocally(const Run& run, float cloudBestTime) const;

    double elapsedTime = 0;  // a float would drift over an hour of frames
    bool timerRunning = false;
    int runsStarted = 0;
    Run lastCompletedRun;
    std::map<std::string, int> newestRunByKey;  // the last run that completed under each best-time key
    Result last;
};

}  // namespace salita
