#include "Core/Assets.h"

#include <stdexcept>

namespace salita {
namespace {

std::filesystem::path FindAssetFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share" / "salita";
    const auto built = programFolder / "assets";
    return !std::filesystem::exists(built) && std::filesystem::exists(installed) ? installed : built;
}

}  // namespace

std::filesystem::path AssetPath(std::string_view name) {
    static const auto folder = FindAssetFolder();
    return folder / name;
}

std::filesystem::path RequiredAssetPath(std::string_view name) {
    auto path = AssetPath(name);
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

}  // namespace salita
