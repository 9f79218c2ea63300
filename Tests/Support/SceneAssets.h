#pragma once

namespace salita {

class Engine;

/// With SALITA_SCENE_ASSETS set to a file's name, the tests note which assets each scene opens as they play it (the
/// pictures that it shows, and every other file that it looks for), and write them there at the end as JSON: each
/// scene's name with its assets, pictures without their density, and "" with what the game opened as it started.
/// Tools/scene-assets makes the web game's groups of them.
namespace SceneAssets {

/// Notes what the game has opened since it was made as what it opens as it starts; call it once it is made.
void GameStarted();

/// Notes what the engine's scene shows and has opened since the last frame; call it after each frame of play.
void AfterFrame(const Engine& engine);

}  // namespace SceneAssets
}  // namespace salita
