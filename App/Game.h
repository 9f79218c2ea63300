#pragma once

#include "Cloud/CloudClient.h"
#include "Engine/Engine.h"
#include "Storage/DataFolder.h"
#include "Storage/Preferences.h"

namespace salita {

/// One running game: its files, its way to the school and its engine. A window or a playtest gives it frames.
class Game {
public:
    DataFolder dataFolder;
    Preferences preferences;
    CloudClient cloud;
    Engine engine;

    Game(std::string dataFolderPath, std::unique_ptr<Transport> school, unsigned randomSeed);

    /// Waits briefly for writes that are under way.
    ~Game();
};

}  // namespace salita
