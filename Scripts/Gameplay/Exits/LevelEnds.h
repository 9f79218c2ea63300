#pragma once

#include "Engine/Component.h"

namespace salita {

/// The area at a chapter's end. When Dude enters, it records the level, stops the chapter timer and opens the result.
class LevelEnd : public Component {
public:
    int completedLevelNumber;
    std::string chapterCompleteSceneName = "ChapterCompleteScene";

protected:
    /// What a level's end writes to the log. The lines name their own level, whatever number is recorded.
    struct LogLines {
        const char* saved;
        const char* notSaved;
        const char* noTimer;
        const char* loading;
    };

    /// Without lines it logs nothing.
    LevelEnd(int levelNumber, const LogLines* logLines) : completedLevelNumber(levelNumber), lines(logLines) {}

    /// Once for each load of the scene.
    void EndLevel();

    virtual void OnDudeEntered() { EndLevel(); }

private:
    void OnTriggerEnter(Collider& other) override;

    const LogLines* lines;
    bool levelEnded = false;
};

/// Level 1 ends in a tricycle ride, which the boss's reward unlocks.
class TricycleExit : public LevelEnd {
public:
    Ref<Object> promptIcon;  // shown while it can be boarded

    TricycleExit() : LevelEnd(1, &Lines) {}

    void EnableTravel(bool value);

private:
    static constexpr LogLines Lines{"Level 1 progress saved: ", "Level 1 progress was not saved: ",
                                    "ChapterRunManager was not found in the Level 1 scene.",
                                    "Level 1 completed. Loading "};

    void OnStart() override { EnableTravel(false); }
    void OnDudeEntered() override;

    bool canTravel = false;
};

class Level2ChapterEndTrigger : public LevelEnd {
public:
    Level2ChapterEndTrigger() : LevelEnd(2, &Lines) {}

private:
    static constexpr LogLines Lines{"Level 2 progress saved: ", "Level 2 progress was not saved: ",
                                    "ChapterRunManager was not found. Start testing from Level2.1_FelyBackyard.",
                                    "Level 2 ended. Loading "};
};

class Level3ChapterEndTrigger : public LevelEnd {
public:
    Level3ChapterEndTrigger() : LevelEnd(3, &Lines) {}

    using LevelEnd::EndLevel;

private:
    static constexpr LogLines Lines{"Level 3 progress saved: ", "Level 3 progress was not saved: ",
                                    "ChapterRunManager was not found.", "Level 3 ended. Loading "};
};

class Level4ChapterEndTrigger : public LevelEnd {
public:
    Level4ChapterEndTrigger() : LevelEnd(4, nullptr) {}

    using LevelEnd::EndLevel;
};

}  // namespace salita
