/*
 * Ties the engine's completion hook to the cloud client.
 */
#include "Game.h"

#include "SceneList.h"

namespace salita {

Game::Game(std::string dataFolderPath, std::unique_ptr<Transport> school, unsigned randomSeed)
    : dataFolder(std::move(dataFolderPath)), cloud(std::move(school)), engine(AllScenes(), randomSeed) {
    // The hook captures this, so a Game must stay where it was built.
    engine.deliverCompletions = [this] { cloud.DeliverCompletions(); };
}

Game::~Game() {
    cloud.WaitUntilIdle(std::chrono::seconds(3));
}

}  // namespace salita
