/*
 * Passes both questions on to the page's JavaScript, where any answer but 0 means yes.
 */
#include <string>

#include "Engine/AssetPacks.h"

// AssetPacksBrowser.js
extern "C" int salita_assets_ready(const char* scene, float screenScale);
extern "C" int salita_fetch_asset(const char* asset);

namespace salita::AssetPacks {

bool AreReadyFor(std::string_view scene, float screenScale) {
    // The copy adds the closing null that a view may lack.
    return salita_assets_ready(std::string(scene).c_str(), screenScale) != 0;
}

bool Fetch(std::string_view asset) {
    return salita_fetch_asset(std::string(asset).c_str()) != 0;
}

}  // namespace salita::AssetPacks
