#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Value.h"

namespace qv {

/// Objects become records in the order of their keys. Nothing when the text is malformed or nested too deeply.
std::optional<Value> parseJson(std::string_view text);

/// Undefined, bytes and numbers that are not finite are written as null; a date as its milliseconds.
std::string toJson(const Value& value);

}  // namespace qv
