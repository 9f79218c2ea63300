#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "Core/Service.h"

namespace salita {

class DataFolder;

/// Small values kept by key in one file of the data folder. A change is seen at once and reaches the disk with `Save`.
/// A key that is missing, or holds a value of another type, reads as the fallback.
class Preferences : public Service<Preferences> {
public:
    static constexpr std::string_view FileName = "preferences.json";

    /// Reads the file of the current DataFolder, which must outlive this. A damaged file reads as empty.
    Preferences();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    /// On false the file is as it was, and the changes wait for the next save.
    bool Save();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;

    DataFolder& folder;
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values;
};

}  // namespace salita
