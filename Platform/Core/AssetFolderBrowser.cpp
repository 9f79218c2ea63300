#include "Core/Assets.h"

namespace salita {

// Where the game's packs put them as they come (Engine/AssetPacksBrowser.js), in the memory of the browser's tab.
std::filesystem::path AssetFolder() {
    return "/assets";
}

}  // namespace salita
