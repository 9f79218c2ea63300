#pragma once

#include "Engine/Component.h"

namespace salita {

/// Restarts the live chapter timer as its scene begins. Without a timer it does nothing.
class ChapterStarter : public Component {
public:
    int chapterNumber = 3;

private:
    void OnStart() override;
};

}  // namespace salita
