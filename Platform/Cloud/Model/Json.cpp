/*
 * Translates between documents' fields and JSON, and reports input it refuses as `BadInput`. Text
 * passes through `ParseJsonObject`, which limits the nesting before it builds a tree;
 * `FieldsFromJson` and `ValueFromJson` then call each other down that tree, and the `ToJson` pair
 * does the reverse. Timestamps, server timestamps and increments have no JSON type, so each
 * travels as an object with a single "$" member. The remaining functions check the members of
 * objects around the fields.
 */
#include "Cloud/Model/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace salita {
namespace {

namespace chrono = std::chrono;

constexpr char TimestampKey[] = "$timestamp";
constexpr char ServerTimestampKey[] = "$serverTimestamp";
constexpr char IncrementKey[] = "$increment";

std::string FormatTimestamp(Timestamp timestamp) {
    const chrono::sys_time<chrono::microseconds> time{chrono::microseconds(timestamp.microseconds)};
    // Rounds down rather than towards zero, so that the time of day is never negative: -1
    // microsecond becomes 1969-12-31T23:59:59.999999Z.
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    const auto fraction = clock.subseconds().count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fraction ? fmt::format(".{:06}", fraction) : "");
}

Timestamp ParseTimestamp(std::string_view text) {
    const auto refuse = [] { return BadInput("A timestamp must read like \"2026-01-31T08:00:00Z\"."); };
    // Serves as both pattern and padding: a "0" stands for any digit, and other characters must
    // match exactly.
    constexpr std::string_view Shape = "0000-00-00T00:00:00.000000";
    constexpr std::size_t WholeSeconds = Shape.find('.');
    if (!text.ends_with('Z') || text.size() <= WholeSeconds || text.size() > Shape.size() + 1) throw refuse();
    text.remove_suffix(1);

    // Fills in what the fraction lacks: "2026-01-31T08:00:00.5" has 21 characters and gains the
    // last five zeros, which makes 500000 microseconds. The length check above keeps `substr`
    // within `Shape`.
    const std::string full = std::string(text).append(Shape.substr(text.size()));
    const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
    if (!std::equal(full.begin(), full.end(), Shape.begin(), Shape.end(), fits)) throw refuse();

    const auto number = [&](int from, int digits) { return std::stoi(full.substr(from, digits)); };
    const auto date = chrono::year(number(0, 4)) / number(5, 2) / number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The pattern lets any digits through, so impossible dates such as 2026-02-30 are caught here.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) throw refuse();
    const auto time = chrono::sys_days(date) + chrono::seconds(hour * 3600 + minute * 60 + second) +
                      chrono::microseconds(number(20, 6));
    return {time.time_since_epoch().count()};
}

/// Run before parsing, so that a text of nothing but brackets costs neither memory nor stack.
void LimitNesting(std::string_view text) {
    constexpr int Envelope = 8;  // levels of a request or an import file around the fields
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0') throw BadInput("This is not JSON: it holds a zero byte.");
        if (c == '"') isInText = !isInText;
        if (isInText) {
            // Skips the escaped character, so that \" does not seem to end the text. Brackets
            // inside a text do not count as nesting.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > DeepestNesting + Envelope) throw BadInput("Values are nested too deeply.");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

/// The usual reader, except that an integer too large for 64 bits is refused rather than read as a nearby double.
struct WholeNumbersStayWhole : nlohmann::detail::json_sax_dom_parser<JsonValue> {
    using json_sax_dom_parser::json_sax_dom_parser;

    // The parser hands over an integer that fits no 64-bit type as a double, together with its
    // original spelling. 18446744073709551616 has no ".", "e" or "E" and is refused; 1e3 passes.
    bool number_float(double number, const std::string& text) {
        if (text.find_first_of(".eE") == text.npos) throw BadInput("An integer of at most 64 bits is expected.");
        return json_sax_dom_parser::number_float(number, text);
    }
};

Value ValueFromJson(const JsonValue& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number_integer()) return IntegerFromJson(json);
    if (json.is_number_float()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_array()) {
        ValueList list;
        for (const auto& item : json) list.push_back(ValueFromJson(item));
        return list;
    }
    if (!json.is_object()) return nullptr;
    // Only a lone member can be a marker. An object that has "$timestamp" beside another member is
    // read as ordinary fields.
    if (json.size() == 1) {
        if (json.contains(TimestampKey)) return ParseTimestamp(TextMember(json, TimestampKey));
        if (json.contains(ServerTimestampKey)) return ServerTimestamp();
        if (json.contains(IncrementKey)) return Increment{IntegerFromJson(json.front())};
    }
    return FieldsFromJson(json);
}

}  // namespace

JsonValue ParseJsonObject(std::string_view text) {
    LimitNesting(text);
    try {
        JsonValue json;
        WholeNumbersStayWhole reader(json);
        JsonValue::sax_parse(text, &reader);
        if (!json.is_object()) throw BadInput("This is not a JSON object.");
        return json;
    } catch (const JsonValue::parse_error& error) {
        // The library's own message quotes the input, which may be a password.
        const auto before = text.substr(0, error.byte - 1);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw BadInput(fmt::format("This is not JSON: see line {}.", line));
    } catch (const JsonValue::out_of_range&) {
        // Reached by a number beyond the range of a double, such as 1e999.
        throw BadInput("A number is too large.");
    }
}

JsonValue ToJson(const Value& value) {
    // The overloads for exact types win over the generic last one, which takes the values that
    // JSON can hold as they are.
    const Overloaded convert{
        [](Timestamp time) {
            return JsonValue{{TimestampKey, FormatTimestamp(time)}};
        },
        [](ServerTimestamp) {
            return JsonValue{{ServerTimestampKey, true}};
        },
        [](Increment increment) {
            return JsonValue{{IncrementKey, increment.amount}};
        },
        [](const Fields& map) { return ToJson(map); },
        [](const ValueList& list) {
            JsonValue array = JsonValue::array();
            for (const auto& item : list) array.push_back(ToJson(item));
            return array;
        },
        [](const auto& plain) { return JsonValue(plain); },
    };
    return std::visit(convert, value.Data());
}

JsonValue ToJson(const Fields& fields) {
    JsonValue object = JsonValue::object();
    for (const auto& [name, value] : fields) object.emplace(name, ToJson(value));
    return object;
}

Fields FieldsFromJson(const JsonValue& object) {
    if (!object.is_object()) throw BadInput("A document must be an object of fields.");
    Fields fields;
    for (const auto& [name, json] : object.get_ref<const JsonValue::object_t&>()) {
        // The hint makes insertion cheap while names arrive in ascending order; any other order
        // costs time, not correctness.
        fields.emplace_hint(fields.end(), name, ValueFromJson(json));
    }
    return fields;
}

// The type must match exactly, and the parser stores 5 as unsigned but -5 as signed, so integers
// are better read through `IntegerFromJson`. The returned reference points into `object` and is
// valid only as long as that is.
const JsonValue& Member(const JsonValue& object, const char* name, JsonValue::value_t type) {
    const auto member = object.find(name);
    if (member == object.end()) throw BadInput(fmt::format("\"{}\" is missing.", name));
    if (member->type() != type)
        throw BadInput(fmt::format("\"{}\" must be a JSON {}.", name, JsonValue(type).type_name()));
    return *member;
}

std::string TextMember(const JsonValue& object, const char* name) {
    return Member(object, name, JsonValue::value_t::string).get<std::string>();
}

std::int64_t IntegerFromJson(const JsonValue& number) {
    // `is_number_integer` is also true for unsigned numbers. 9223372036854775807 passes, but one
    // more would turn negative in the conversion below.
    if (!number.is_number_integer() || (number.is_number_unsigned() && number.get<std::uint64_t>() > INT64_MAX)) {
        throw BadInput("An integer of at most 64 bits is expected.");
    }
    return number.get<std::int64_t>();
}

// Refuses members outside `names` but does not require those listed; `Member` does that.
void AllowMembers(const JsonValue& object, std::initializer_list<std::string_view> names) {
    if (!object.is_object()) throw BadInput("A JSON object is expected.");
    for (const auto& [name, member] : object.get_ref<const JsonValue::object_t&>()) {
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        // The name comes from the input, so it is quoted only if it is short, valid UTF-8 and free
        // of control characters.
        throw BadInput(IsValidId(name) ? fmt::format("\"{}\" has no meaning here.", name) : "A name is malformed.");
    }
}

}  // namespace salita
