/*
 * Fills one leaderboard row from an entry, showing a medal for a top place and the rank number
 * below those places.
 */
#include "Classroom/ChapterLeaderboardRowUI.h"

#include "Classroom/TimeFormat.h"
#include "Core/Text.h"
#include "Ui/Label.h"

namespace salita {

void ChapterLeaderboardRowUI::SetData(const ChapterLeaderboardEntry& entry) const {
    const std::string name = IsBlank(entry.studentName) ? "Unnamed Student" : entry.studentName;
    SetText(rankText, std::to_string(entry.rank));
    SetText(studentNameText, entry.isCurrentStudent ? name + " (You)" : name);
    SetText(timeText, FormatTime(entry.bestTimeSeconds));
    SetShown(currentStudentMarker, entry.isCurrentStudent);

    // With three medals, rank 2 shows just the second medal, and rank 4 shows the number.
    int place = 0;
    for (const auto& medal : medals) SetShown(medal, ++place == entry.rank);
    SetShown(rankText, entry.rank > place);
}

}  // namespace salita
