/*
 * Reads a `Value` in two ways. The `As` methods take the stored type nearly as it is, while the
 * `To` methods also convert between texts and numbers. `ToInt` parses and rounds, then relies on
 * `AsInt` for the range check.
 */
#include "Cloud/Model/Value.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>

#include "Core/Compat.h"
#include "Core/Text.h"

namespace salita {
namespace {

template <class T>
std::optional<T> CopyOf(const T* content) {
    return content ? std::optional(*content) : std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = compat::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text: "12a" stops early and gives nothing, like an empty
    // text.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

Timestamp Timestamp::Now() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::microseconds>(now).count()};
}

std::optional<bool> Value::AsFlag() const {
    return CopyOf(If<bool>());
}

std::optional<int> Value::AsInt() const {
    const auto number = AsNumber();
    // 2.0 passes and 2.5 does not. NaN fails as well, since it is unequal even to itself.
    if (!number || *number != std::trunc(*number)) return std::nullopt;
    // Must precede the cast, which is undefined for a double beyond the range of `int`. Infinity
    // ends here.
    if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<double> Value::AsNumber() const {
    // Above 2^53 a double cannot hold every integer, so large ones may be rounded.
    if (const auto* integer = If<std::int64_t>()) return static_cast<double>(*integer);
    return CopyOf(If<double>());
}

std::optional<std::string> Value::AsText() const {
    return CopyOf(If<std::string>());
}

std::optional<Timestamp> Value::AsTimestamp() const {
    return CopyOf(If<Timestamp>());
}

std::string Value::ToText() const {
    if (const auto* flag = If<bool>()) return *flag ? "True" : "False";
    if (const auto* integer = If<std::int64_t>()) return fmt::format("{}", *integer);
    if (const auto* number = If<double>()) return fmt::format("{}", *number);
    return AsText().value_or("");
}

std::optional<int> Value::ToInt() const {
    const auto* text = If<std::string>();
    const auto number = text ? ParseNumber(Trim(*text)) : AsNumber();
    // In the default rounding mode "2.5" gives 2 and "3.5" gives 4.
    return number ? Value(std::nearbyint(*number)).AsInt() : std::nullopt;
}

bool Value::operator==(const Value& other) const {
    // The types must match too: the integer 1 and the double 1.0 are unequal.
    return data == other.data;
}

}  // namespace salita
