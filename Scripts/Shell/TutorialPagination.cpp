/*
 * Moves through the pages by index and ignores a step beyond either end, so the click sounds only
 * when a page turns; showing the component again resets it silently.
 */
#include "Shell/TutorialPagination.h"

#include "Shell/AudioManager.h"

namespace salita {

void TutorialPagination::NextPage() {
    if (currentPageIndex + 1 < pages.size()) TurnTo(currentPageIndex + 1);
}

void TutorialPagination::PreviousPage() {
    if (currentPageIndex > 0) TurnTo(currentPageIndex - 1);
}

void TutorialPagination::TurnTo(std::size_t index) {
    ShowPage(index);
    AudioManager::PlayClick();
}

void TutorialPagination::ShowPage(std::size_t index) {
    currentPageIndex = index;
    for (std::size_t i = 0; i < pages.size(); ++i) SetShown(pages[i], i == index);
}

}  // namespace salita
