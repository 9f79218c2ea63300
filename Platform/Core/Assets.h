#pragma once

#include <filesystem>
#include <string_view>

namespace salita {

/// Where an asset lies: under `assets` beside the program in a build, under `share/salita` once installed, and under
/// `/assets` in a page's memory, where its packs put them as they come.
std::filesystem::path AssetPath(std::string_view name);

/// The folder that holds them.
std::filesystem::path AssetFolder();

/// The same for an asset that the game cannot do without. Throws when the file is missing.
std::filesystem::path RequiredAssetPath(std::string_view name);

}  // namespace salita
