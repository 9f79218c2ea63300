#include "Core/Assets.h"

#include <stdexcept>

namespace salita {

std::filesystem::path AssetPath(std::string_view name) {
    static const auto folder = AssetFolder();
    return folder / name;
}

std::filesystem::path RequiredAssetPath(std::string_view name) {
    auto path = AssetPath(name);
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

}  // namespace salita
