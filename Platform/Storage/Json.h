#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// What the JSON files of the data folder have in common. Heavy to compile: include it from sources only.
namespace salita::Json {

/// Nothing unless the text is one JSON object. It may be nested without limit, so look into it but never copy it.
inline std::optional<nlohmann::json> ParseObject(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    auto value = nlohmann::json::parse(*text, nullptr, false);
    if (!value.is_object()) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

/// Whether the value is an integer that fits an `int`.
inline bool IsInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

/// Indented, with the keys in the order they were given. Bytes that are not UTF-8 become replacement characters.
inline std::string Print(const nlohmann::ordered_json& value) {
    return value.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace salita::Json
