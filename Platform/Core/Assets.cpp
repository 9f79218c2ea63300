/*
 * Turns asset names into paths under one folder, first telling the watch, if one is set, which
 * name was asked for.
 */
#include "Core/Assets.h"

#include <stdexcept>
#include <utility>

namespace salita {
namespace {

std::function<void(std::string_view name)>& Watch() {
    static std::function<void(std::string_view name)> watch;
    return watch;
}

}  // namespace

std::filesystem::path AssetPath(std::string_view name) {
    // Worked out on the first lookup and kept until the program ends.
    static const auto folder = AssetFolder();
    if (Watch()) Watch()(name);
    return folder / name;
}

std::function<void(std::string_view name)> WatchAssets(std::function<void(std::string_view name)> watch) {
    return std::exchange(Watch(), std::move(watch));
}

std::filesystem::path RequiredAssetPath(std::string_view name) {
    auto path = AssetPath(name);
    // A folder of that name counts as missing too.
    if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("missing asset " + path.string());
    return path;
}

}  // namespace salita
