/*
 * Checks ids, joins them into paths, and reads a document's fields by type. The typed reads all go
 * through `operator[]`, so an absent field and one of the wrong type both end in the fallback.
 */
#include "Cloud/Model/Document.h"

#include <algorithm>

#include "Cloud/Model/Validation.h"

namespace salita {

bool IsValidId(std::string_view id) {
    constexpr std::size_t LongestId = 256;
    const auto isForbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7f; };
    return !id.empty() && id.size() <= LongestId && std::none_of(id.begin(), id.end(), isForbidden) && IsUtf8(id);
}

std::string CloudPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const auto part : parts) {
        // An invalid part is left empty but keeps its slash: {"users", "a/b"} gives "users/",
        // whose last part is no valid id.
        if (IsValidId(part)) path += part;
        path += '/';
    }
    if (!path.empty()) path.pop_back();
    return path;
}

std::string Document::Id() const {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole path is the id.
    return path.substr(path.rfind('/') + 1);
}

std::string Document::Collection() const {
    return path.substr(0, path.rfind('/'));
}

const Value& Document::operator[](std::string_view field) const {
    // Static, because callers receive a reference that must outlive this call.
    static const Value Absent;
    const auto found = fields.find(field);
    return found == fields.end() ? Absent : found->second;
}

std::string Document::Text(std::string_view field, std::string_view fallback) const {
    return (*this)[field].AsText().value_or(std::string(fallback));
}

int Document::Int(std::string_view field, int fallback) const {
    return (*this)[field].AsInt().value_or(fallback);
}

double Document::Number(std::string_view field, double fallback) const {
    return (*this)[field].AsNumber().value_or(fallback);
}

bool Document::Flag(std::string_view field, bool fallback) const {
    return (*this)[field].AsFlag().value_or(fallback);
}

ValueList Document::List(std::string_view field) const {
    const auto* list = (*this)[field].If<ValueList>();
    return list ? *list : ValueList();
}

}  // namespace salita
