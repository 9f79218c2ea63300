#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace salita {

struct Timestamp {
    std::int64_t microseconds = 0;  // since 1970, UTC

    static Timestamp Now();
    auto operator<=>(const Timestamp&) const = default;
};

/// As the value of a written field: the school's time of the write.
struct ServerTimestamp {
    bool operator==(const ServerTimestamp&) const = default;
};

/// As the value of a written field: the stored number plus `amount`. Anything but a number counts as 0.
struct Increment {
    std::int64_t amount = 0;

    bool operator==(const Increment&) const = default;
};

class Value;
using ValueList = std::vector<Value>;
using Fields = std::map<std::string, Value, std::less<>>;

/// Makes one visitor for `std::visit` out of a lambda for each type.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

/// One field of a document: null, a flag, an integer, a double, a text, a timestamp, a list or a map.
class Value {
public:
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Timestamp, ValueList, Fields,
                                 ServerTimestamp, Increment>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::same_as<bool> auto flag) : data(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T integer) : data(static_cast<std::int64_t>(integer)) {}
    Value(std::floating_point auto number) : data(static_cast<double>(number)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(Timestamp time) : data(time) {}
    Value(ValueList list) : data(std::move(list)) {}
    Value(const std::vector<int>& integers) : data(ValueList(integers.begin(), integers.end())) {}
    Value(Fields map) : data(std::move(map)) {}
    Value(ServerTimestamp marker) : data(marker) {}
    Value(Increment increment) : data(increment) {}

    bool IsNull() const { return data.index() == 0; }

    /// The content when it is exactly a `T`, one of the types of `Variant`; otherwise null.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&data);
    }

    /// Typed reads, empty for a value of another type. `AsInt` also takes a whole double, and nothing that does not
    /// fit; `AsNumber` takes an integer or a double.
    std::optional<bool> AsFlag() const;
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsText() const;
    std::optional<Timestamp> AsTimestamp() const;

    /// A text as it is, a number in digits, a flag as "True" or "False"; "" for anything else.
    std::string ToText() const;

    /// A number or a numeric text, rounded with ties to even; empty for anything else and for what does not fit.
    std::optional<int> ToInt() const;

    const Variant& Data() const { return data; }
    bool operator==(const Value& other) const;

private:
    Variant data;
};

}  // namespace salita
