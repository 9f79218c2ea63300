#pragma once

#include "Classroom/ChapterLeaderboardEntry.h"
#include "Engine/Component.h"

namespace salita {

class Label;

/// One student's line on the leaderboard.
class ChapterLeaderboardRowUI : public Component {
public:
    Ref<Label> rankText;
    Ref<Label> studentNameText;
    Ref<Label> timeText;
    Ref<Object> currentStudentMarker;  // shown only on the active student's row
    std::vector<Ref<Object>> medals;   // shown in place of the first ranks

    void SetData(const ChapterLeaderboardEntry& entry) const;
};

}  // namespace salita
