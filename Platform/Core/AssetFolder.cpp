/*
 * Finds the assets from the running program's own path; `assets` beside it wins even when
 * `share/salita` exists too.
 */
#include "Core/Assets.h"

namespace salita {

std::filesystem::path AssetFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share" / "salita";
    const auto built = programFolder / "assets";
    return !std::filesystem::exists(built) && std::filesystem::exists(installed) ? installed : built;
}

}  // namespace salita
