/*
 * Works on UTF-8 text, mostly by turning it into code points and back. Trimming, blank tests and
 * case mapping go through Decode, so they see a broken byte as U+FFFD, while ReplaceAll and Split
 * work on the bytes as they are. No state is kept between calls.
 */
#include "Core/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace salita {
namespace {

constexpr char32_t Replacement = 0xFFFD;

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// Maps one code point to one code point, so a letter whose other case takes several, such as ß and
// SS, is not expanded.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto characters = Decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        // The result is the number of bytes read, or negative for a broken sequence. Then a single
        // byte is skipped, so the loop still advances: an a, a byte FF and a b give three
        // characters.
        const auto length = utf8proc_iterate(Bytes(text), std::ssize(text), &character);
        characters += length > 0 ? static_cast<char32_t>(character) : Replacement;
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        // Writes one to four bytes and returns how many; a value beyond U+10FFFF gives 0 and adds
        // nothing.
        text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
    }
    return text;
}

std::string Compose(std::string_view text) {
    // The round trip replaces broken bytes, which would make utf8proc_map fail.
    std::string valid = Encode(Decode(text));
    utf8proc_uint8_t* composed = nullptr;
    const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &composed, UTF8PROC_COMPOSE);
    // utf8proc allocates the result with malloc, so it must go back through free.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(composed, &std::free);
    return length < 0 ? valid : std::string(composed, composed + length);
}

bool IsWhiteSpace(char32_t character) {
    // Unicode files these under control characters, so the category test below would miss them.
    if ((character >= '\t' && character <= '\r') || character == 0x85) return true;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsBlank(std::string_view text) {
    const auto characters = Decode(text);
    // Holds for no characters at all, so empty text is blank.
    return std::all_of(characters.begin(), characters.end(), IsWhiteSpace);
}

std::string Trim(std::string_view text) {
    const auto characters = Decode(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return Encode(rest);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Composed first, so that é as one character equals an e followed by a combining accent.
    return ToLower(Compose(a)) == ToLower(Compose(b));
}

std::optional<int> ParseInt(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The number must use up the text: "12a" stops at the a and gives nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it ends the loop and the text comes back
    // unchanged. What was put in is not searched again: a replaced by aa turns "aba" into "aabaa".
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is added even when empty, so "a," gives two pieces and empty
    // text gives one.
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace salita
