/*
 * Works out the fields that one write would leave in a document, storing nothing, so that they can
 * be judged first.
 */
#include "Service/Change.h"

namespace salita {
namespace {

/// An integer stops at the ends of its range.
Value Add(const Value& stored, std::int64_t amount) {
    if (const auto* number = stored.If<double>()) return *number + static_cast<double>(amount);
    // A missing or non-numeric value counts as 0: text increased by 5 gives 5 here, which CanStore
    // then refuses.
    const auto* integer = stored.If<std::int64_t>();
    std::int64_t sum = 0;
    if (__builtin_add_overflow(integer ? *integer : 0, amount, &sum)) return amount > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

}  // namespace

Change::Change(const Write& write, Document stored, Timestamp now)
    : write(write), before(std::move(stored)), after{.path = write.path} {
    if (IsDelete()) return;
    // A Set starts empty, so it drops stored fields that it does not name, and its increments
    // count from 0.
    if (write.kind != Write::Kind::Set) after.fields = before.fields;
    for (const auto& [name, value] : write.fields) {
        Value& field = after.fields[name];
        if (const auto* increment = value.If<Increment>()) {
            field = Add(field, increment->amount);
        } else {
            field = value.If<ServerTimestamp>() ? Value(now) : value;
        }
    }
}

}  // namespace salita
