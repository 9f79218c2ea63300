#pragma once

#include <nlohmann/json.hpp>

#include "Cloud/Model/Validation.h"

/// Values as JSON, the same in the database, in import files and on the wire. Whatever reads throws `BadInput`.
namespace salita {

using JsonValue = nlohmann::json;

JsonValue ParseJsonObject(std::string_view text);

JsonValue ToJson(const Value& value);
JsonValue ToJson(const Fields& fields);
Fields FieldsFromJson(const JsonValue& object);

/// A member that must be there, with the given type.
const JsonValue& Member(const JsonValue& object, const char* name, JsonValue::value_t type);
std::string TextMember(const JsonValue& object, const char* name);
std::int64_t IntegerFromJson(const JsonValue& number);

/// Refuses any other member, since a misspelt one would be ignored without a word.
void AllowMembers(const JsonValue& object, std::initializer_list<std::string_view> names);

}  // namespace salita
