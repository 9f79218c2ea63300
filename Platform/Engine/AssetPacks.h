#pragma once

#include <string_view>

namespace salita::AssetPacks {

/// Whether the files that a scene shows and plays are at hand, on a screen of that scale. On a desktop they always
/// are. In a browser the page fetches a scene's files when it is first asked for them, and meanwhile the scene that
/// asked to leave stays, under its cover.
bool AreReadyFor(std::string_view scene, float screenScale);

/// Whether one asset, such as a film that a scene plays when asked, is at hand; if not, it starts fetching it.
bool Fetch(std::string_view asset);

}  // namespace salita::AssetPacks
