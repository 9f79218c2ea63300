#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace salita {

/// Where an asset lies: under `assets` beside the program in a build, under `share/salita` once installed, and under
/// `/assets` in a page's memory, where its packs put them as they come.
std::filesystem::path AssetPath(std::string_view name);

/// The folder that holds them.
std::filesystem::path AssetFolder();

/// The same for an asset that the game cannot do without. Throws when the file is missing.
std::filesystem::path RequiredAssetPath(std::string_view name);

/// Has `watch` called with the name of every asset looked for from now on, on whichever thread looks, in place of the
/// watch that it returns: for the tools and tests that note what each scene opens. Set it while no game runs.
std::function<void(std::string_view name)> WatchAssets(std::function<void(std::string_view name)> watch);

}  // namespace salita
