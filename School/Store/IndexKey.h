#pragma once

#include "Cloud/Model/Value.h"

namespace salita {

/// Bytes that are equal for equal values (3 and 3.0 too) and sort as the values do: null, flags, numbers, timestamps,
/// texts, then lists and maps. Texts sort by their first 200 bytes; lists and maps have no useful order.
/// Keys are stored, so a change here needs a new schema version.
std::string IndexKey(const Value& value);

}  // namespace salita
