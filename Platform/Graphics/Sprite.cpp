#include "Graphics/Sprite.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <map>

#include "Core/Assets.h"
#include "Engine/Screen.h"

namespace salita {
namespace {

std::string AssetName(std::string_view name, int density) {
    return fmt::format("Art/{}@{}x.png", name, density);
}

Vec2 ReadPngSize(const std::filesystem::path& file) {
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) {
        throw std::runtime_error("damaged asset " + file.string());
    }
    const auto bigEndian = [&](int at) {
        return static_cast<float>(static_cast<unsigned char>(header.at(at)) * 256 +
                                  static_cast<unsigned char>(header.at(at + 1)));
    };
    return {bigEndian(18), bigEndian(22)};
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    static std::map<std::string, Info, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        found = known.emplace(name, Info{std::string(name), ReadPngSize(RequiredAssetPath(AssetName(name, 1)))}).first;
    }
    info = &found->second;
}

std::vector<Sprite> Sprite::Frames(std::string_view stem, int count) {
    std::vector<Sprite> frames;
    for (int number = 1; number <= count; ++number) frames.emplace_back(fmt::format("{}-{}", stem, number));
    return frames;
}

Vec2 Sprite::WorldSize() const {
    return Size() / Screen::PixelsPerUnit;
}

std::string Sprite::File(int density) const {
    auto file = AssetPath(AssetName(Name(), density));
    // A page fetches the larger pictures' sharp copies only for a screen that is sharp enough to show them, and
    // draws a picture that is blown up elsewhere from its plain copy.
    if (density > 1 && !std::filesystem::exists(file)) return AssetPath(AssetName(Name(), 1));
    return file;
}

}  // namespace salita
