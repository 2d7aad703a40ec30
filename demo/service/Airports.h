#pragma once

#include <string_view>

#include "demo/service/Catalog.h"

namespace qv::demo {

/// The airports whose code, city or name holds `text`, whatever its case; one whose code it is comes first.
List findAirports(const Catalog& catalog, std::string_view text);

/// Along the great circle, in statute miles.
double distanceBetween(const Value& from, const Value& to);

}  // namespace qv::demo
