#pragma once

#include <cmath>
#include <string>

namespace qv {

/// One program in the award comparison graph.
struct ItemGraphVO {
  /// Whether the trip or a bonus gives a figure to show.
  bool hasAddedValue() const { return std::isfinite(extraValue) || bonusValue != 0; }
  double addedValue() const { return (std::isfinite(extraValue) ? extraValue : 0) + bonusValue; }
  double total() const { return baseValue + addedValue(); }

  std::string id;         ///< The program's key.
  std::string logo;       ///< A path from the service.
  std::string label;      ///< The program's name.
  double baseValue = 0;   ///< What the account holds; 0 when that is unknown.
  double extraValue = 0;  ///< What the trip earns; NaN when that is unknown.
  double bonusValue = 0;  ///< The sum of the selected bonuses.
  std::string unit;
  bool selected = false;  ///< When the graph is given its data.
};

}  // namespace qv
