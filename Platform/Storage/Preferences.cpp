/*
 * Works on a map in memory: the constructor fills it from the file, the getters and setters touch
 * the map alone, and Save writes it out whole.
 */
#include "Storage/Preferences.h"

#include "Storage/DataFolder.h"
#include "Storage/Json.h"

namespace salita {

Preferences::Preferences() : folder(DataFolder::Current()) {
    const auto stored = Json::ParseObject(folder.Read(FileName));
    if (!stored) return;
    for (const auto& [key, value] : stored->items()) {
        // A value that passes none of the three tests, such as a boolean, a nested object or an
        // integer too large for an int, stays out of the map, so the next Save drops it from the
        // file.
        if (Json::IsInt(value)) SetInt(key, value.get<int>());
        if (value.is_number_float()) SetFloat(key, value.get<float>());
        if (value.is_string()) SetString(key, value.get<std::string>());
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // The type must match exactly: after SetInt, GetFloat on the same key gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    values.erase(std::string(key));
}

bool Preferences::Save() {
    auto stored = nlohmann::ordered_json::object();
    // Each value is written as its own JSON type. A float of 2 is printed as 2.0, and so loads as
    // a float again.
    for (const auto& entry : values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    return folder.Write(FileName, Json::Print(stored));
}

}  // namespace salita
