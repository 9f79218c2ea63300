/*
 * Finds clips among the assets by name, and measures their length with vorbisfile.
 */
#include "Audio/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <map>

#include "Core/Assets.h"

namespace salita {
namespace {

std::string AssetName(const std::string& name) {
    return "Sound/" + name + ".ogg";
}

}  // namespace

Sound::Sound(std::string soundName) : name(std::move(soundName)) {
    // Called for its exception alone; the path is worked out again when it is needed.
    RequiredAssetPath(AssetName(name));
}

Sound Sound::IfPresent(std::string soundName) {
    return std::filesystem::exists(AssetPath(AssetName(soundName))) ? Sound(std::move(soundName)) : Sound();
}

std::string Sound::File() const {
    return AssetPath(AssetName(name));
}

float Sound::Length() const {
    static std::map<std::string, float> lengths;
    // A name is measured once. A file that cannot be opened keeps its 0 and is not tried again.
    const auto [entry, isNew] = lengths.try_emplace(name, 0.0f);
    if (OggVorbis_File file; isNew && ov_fopen(File().c_str(), &file) == 0) {
        entry->second = static_cast<float>(ov_time_total(&file, -1));
        ov_clear(&file);
    }
    return entry->second;
}

}  // namespace salita
