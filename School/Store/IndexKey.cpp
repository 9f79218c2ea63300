/*
 * Each key opens with a digit for the kind of value, so values of different kinds are told apart
 * at their first byte. Integers and doubles share the digit 2 and both pass through `NumberKey`,
 * which makes 3 and 3.0 one key.
 */
#include "Store/IndexKey.h"

#include <bit>

#include "Cloud/Model/Json.h"
#include "Store/Secrets.h"

namespace salita {
namespace {

constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
constexpr std::size_t LongestText = 200;

std::string BigEndian(std::uint64_t bits, int bytes) {
    std::string key;
    while (bytes-- > 0) key += static_cast<char>(bits >> (8 * bytes));
    return key;
}

/// `remainder` is what a large integer loses by becoming a double.
std::string NumberKey(double number, int remainder) {
    const auto bits = std::bit_cast<std::uint64_t>(number == 0 ? 0.0 : number);
    // Inverting a negative puts larger magnitudes lower, and setting the sign bit lifts the rest
    // above them: -1.0 begins 40 0F and 1.0 begins BF F0.
    return "2" + BigEndian(bits & SignBit ? ~bits : bits | SignBit, 8) + BigEndian(0x8000 + remainder, 2);
}

std::string IntegerKey(std::int64_t integer) {
    const auto nearest = static_cast<double>(integer);
    // 2^53 + 1 becomes the double 2^53 with remainder 1, so it still sorts after 2^53. The
    // subtraction needs 128 bits because the largest integers round up to 2^63.
    return NumberKey(nearest, static_cast<int>(integer - static_cast<__int128>(nearest)));
}

}  // namespace

std::string IndexKey(const Value& value) {
    if (value.IsNull()) return "0";
    if (const auto* flag = value.If<bool>()) return *flag ? "11" : "10";
    if (const auto* integer = value.If<std::int64_t>()) return IntegerKey(*integer);
    if (const auto* number = value.If<double>()) return NumberKey(*number, 0);
    if (const auto* time = value.If<Timestamp>()) return "3" + BigEndian(time->microseconds ^ SignBit, 8);
    if (const auto* text = value.If<std::string>()) {
        return "4" + text->substr(0, LongestText) + (text->size() > LongestText ? Digest(*text) : "");
    }
    return "5" + Digest(ToJson(value).dump());
}

}  // namespace salita
