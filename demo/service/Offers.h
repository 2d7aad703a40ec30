#pragma once

#include <string>

#include "demo/service/Catalog.h"

namespace qv::demo {

/// The id, name and logo by which every list knows a program.
Value programSummary(const Value& program);
List programsByName(const Catalog& catalog);

/// The bonuses of one category that a program's members can earn, the largest first.
List bonusesOf(const Catalog& catalog, const Value& program, const std::string& category);

/// Whether a bonus holds for a trip that starts at one of the airport codes `from` and leads to one of `to`. An empty
/// list stands for any place.
bool holdsFor(const Value& bonus, const List& from, const List& to);

/// The partner's page about a bonus.
std::string bonusPage(const Catalog& catalog, const Value& bonus);

/// The summary of the program's largest bonus; null when it has none.
Value bestOfferOf(const Catalog& catalog, const Value& program);

}  // namespace qv::demo
