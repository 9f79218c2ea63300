#pragma once

#include "Classroom/ChapterLeaderboardEntry.h"
#include "Engine/Component.h"
#include "Engine/Template.h"

namespace salita {

class Label;
class ScrollView;

/// The panel that ranks the student's classmates by their best time for the chapter just finished.
class ChapterLeaderboardUI : public Component {
public:
    int fallbackChapterNumber = 2;  // for a completion scene that was opened directly
    int maximumEntries = 100;       // the school gives no more than 100
    Ref<Object> leaderboardPanel;
    Ref<ScrollView> leaderboardScrollView;
    Ref<Object> contentRoot;  // lines up the rows
    Template rowTemplate;     // carries a ChapterLeaderboardRowUI
    Ref<Label> statusText;

    /// Shows the panel and loads its rows. Ignored while a load is under way.
    void OpenLeaderboard();
    void RefreshLeaderboard() { OpenLeaderboard(); }

    /// A load that is under way still fills the rows.
    void CloseLeaderboard() { Hide(leaderboardPanel); }

private:
    void OnStart() override;

    void ResolveActiveChapterNumber();
    const char* FindMissingReference() const;
    void SetStatus(const std::string& message) const;
    void ClearSpawnedRows() const;
    void OnLeaderboardLoaded(bool success, const std::string& message,
                             const std::vector<ChapterLeaderboardEntry>& entries);
    void RebuildLayoutAndResetScroll() const;

    int activeChapterNumber = 0;
    bool isLoading = false;
};

}  // namespace salita
