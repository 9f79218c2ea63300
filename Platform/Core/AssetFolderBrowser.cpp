#include "Core/Assets.h"

namespace salita {

// Where the page's build packs them (`--preload-file assets@/assets`), in the memory of the browser's tab.
std::filesystem::path AssetFolder() {
    return "/assets";
}

}  // namespace salita
