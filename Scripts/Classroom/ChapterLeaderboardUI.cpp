/*
 * Opens the ranking panel, asks the cloud service for the entries and turns the answer into rows
 * spawned from the template. Opening picks the chapter, checks the references and clears the old
 * rows before the load starts; the callback then fills the panel or shows a message. While
 * isLoading is set, a second open is ignored, so it can neither change the chapter nor mix two
 * answers.
 */
#include "Classroom/ChapterLeaderboardUI.h"

#include "Classroom/ChapterLeaderboardCloudService.h"
#include "Classroom/ChapterLeaderboardRowUI.h"
#include "Classroom/ChapterRunManager.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "StudentSystem/Chapters.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"
#include "Ui/Stack.h"

namespace salita {

void ChapterLeaderboardUI::OnStart() {
    ResolveActiveChapterNumber();
    Hide(leaderboardPanel);
    SetStatus("");
}

void ChapterLeaderboardUI::OpenLeaderboard() {
    if (isLoading) return;
    ResolveActiveChapterNumber();
    if (const char* missing = FindMissingReference()) return Log::Error("Leaderboard {} is not assigned.", missing);

    Show(leaderboardPanel);
    leaderboardPanel->MoveToFront();
    ClearSpawnedRows();
    RebuildLayoutAndResetScroll();
    SetStatus("Loading leaderboard...");
    // Set before the request, because a refused one answers during the call. Set afterwards, the
    // flag would stay true and block later opens.
    isLoading = true;
    ChapterLeaderboardCloudService::LoadLeaderboard(activeChapterNumber, maximumEntries, this,
                                                    std::bind_front(&ChapterLeaderboardUI::OnLeaderboardLoaded, this));
}

void ChapterLeaderboardUI::ResolveActiveChapterNumber() {
    const int completed = ChapterRunManager::Instance ? ChapterRunManager::Instance->LastCompletedChapter() : 0;
    // A completed number of 0 means that no run has finished, so the fallback is used, raised to
    // at least 1. The run manager keeps the number it was started with, which may be a stage, so
    // it is mapped to a chapter here.
    activeChapterNumber = StageToChapter(completed > 0 ? completed : std::max(fallbackChapterNumber, 1));
    Log::Info("Leaderboard will display Level {} results.", activeChapterNumber);
}

const char* ChapterLeaderboardUI::FindMissingReference() const {
    if (!leaderboardPanel) return "Panel";
    if (!leaderboardScrollView) return "Scroll View";
    if (!contentRoot) return "Content Root";
    return rowTemplate ? nullptr : "Row Template";
}

void ChapterLeaderboardUI::SetStatus(const std::string& message) const {
    SetText(statusText, message);
    SetShown(statusText, !IsBlank(message));
}

void ChapterLeaderboardUI::ClearSpawnedRows() const {
    // Rows are found by their component rather than from a kept list, so one placed under the
    // content root by hand goes too.
    for (auto* row : contentRoot->GetAllInChildren<ChapterLeaderboardRowUI>(Search::Everything)) {
        Hide(row);
        row->Owner().Destroy();
    }
}

void ChapterLeaderboardUI::OnLeaderboardLoaded(bool success, const std::string& message,
                                               const std::vector<ChapterLeaderboardEntry>& entries) {
    // Cleared ahead of the early returns, so that a failed load can be tried again.
    isLoading = false;
    if (!success) {
        SetStatus(IsBlank(message) ? "Failed to load leaderboard." : message);
        return Log::Warning("Leaderboard load failed: {}", message);
    }
    if (entries.empty()) return SetStatus(fmt::format("No Level {} records yet.", activeChapterNumber));

    SetStatus("");
    for (const auto& entry : entries)
        rowTemplate.SpawnUnder(*contentRoot).Get<ChapterLeaderboardRowUI>()->SetData(entry);
    Log::Info("Created {} Level {} leaderboard rows.", entries.size(), activeChapterNumber);
    RebuildLayoutAndResetScroll();
}

void ChapterLeaderboardUI::RebuildLayoutAndResetScroll() const {
    // The rows are laid out before scrolling, so the view goes to the top of the new content.
    auto* rows = contentRoot->Get<Stack>();
    if (!rows) return Log::Error("Leaderboard Content Root must line up its rows with a Stack.");
    rows->Rebuild();
    leaderboardScrollView->ScrollToTop();
    Log::Info("Leaderboard layout rebuilt and reset to the top.");
}

}  // namespace salita
