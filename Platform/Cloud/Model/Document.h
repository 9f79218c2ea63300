#pragma once

#include <initializer_list>

#include "Cloud/Model/Value.h"

namespace salita {

/// Whether `id` can name a collection or a document: 1 to 256 bytes of UTF-8 without "/" or a control character.
bool IsValidId(std::string_view id);

/// Joins collection names and ids: `CloudPath({"students", id, "progress", "current"})`. With a part that is no valid
/// id the result is a path that every call refuses, so an id can never reach another document.
std::string CloudPath(std::initializer_list<std::string_view> parts);

/// A document as it was read. A missing one has its path and no fields.
struct Document {
    std::string path;
    Fields fields;
    std::int64_t version = 0;  // changes with every write; 0 while the document is missing

    bool Exists() const { return version != 0; }
    std::string Id() const;
    std::string Collection() const;

    bool Has(std::string_view field) const { return fields.contains(field); }

    /// Null for an absent field. `document["age"].AsInt()` tells an absent or wrongly typed field from a stored one.
    const Value& operator[](std::string_view field) const;

    /// Typed reads that give the fallback for a field that is absent or of another type.
    std::string Text(std::string_view field, std::string_view fallback = "") const;
    int Int(std::string_view field, int fallback = 0) const;
    double Number(std::string_view field, double fallback = 0) const;
    bool Flag(std::string_view field, bool fallback = false) const;
    ValueList List(std::string_view field) const;

    bool operator==(const Document&) const = default;
};

}  // namespace salita
