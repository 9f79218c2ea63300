#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Unicode-aware work on UTF-8 text. A byte that is not valid UTF-8 counts as one replacement character.
namespace salita {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// Joins a letter and its combining marks (n and a tilde) into one character where Unicode has one.
std::string Compose(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Decimal digits with at most a sign before them and white space around them; nothing for a number that does not fit.
std::optional<int> ParseInt(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Two separators in a row give an empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace salita
