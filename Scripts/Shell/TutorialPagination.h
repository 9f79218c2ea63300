#pragma once

#include "Engine/Component.h"

namespace salita {

/// Steps through a row of pages, one visible at a time. It is back on the first whenever it is shown again.
class TutorialPagination : public Component {
public:
    std::vector<Ref<Object>> pages;

    void NextPage();
    void PreviousPage();

private:
    void OnEnable() override { ShowPage(0); }
    void TurnTo(std::size_t index);
    void ShowPage(std::size_t index);

    std::size_t currentPageIndex = 0;
};

}  // namespace salita
