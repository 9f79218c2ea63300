#include "Cloud/Model/Document.h"

#include <algorithm>

#include "Core/Text.h"

namespace salita {

bool IsValidId(std::string_view id) {
    constexpr std::size_t LongestId = 256;
    const auto isForbidden = [](unsigned char c) { return c == '/' || c < ' ' || c == 0x7f; };
    const auto isAscii = [](unsigned char c) { return c < 0x80; };
    if (id.empty() || id.size() > LongestId || std::ranges::any_of(id, isForbidden)) return false;
    return std::ranges::all_of(id, isAscii) || Encode(Decode(id)) == id;
}

std::string CloudPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (const auto part : parts) {
        if (IsValidId(part)) path += part;
        path += '/';
    }
    if (!path.empty()) path.pop_back();
    return path;
}

std::string Document::Id() const {
    return path.substr(path.rfind('/') + 1);
}

const Value& Document::operator[](std::string_view field) const {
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
