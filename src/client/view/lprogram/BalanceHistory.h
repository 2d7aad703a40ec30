#pragma once

#include <string>
#include <vector>

#include "client/objects/Account.h"

// The arithmetic of the last-activity chart.

namespace qv {

struct BalancePoint {
  Date date;
  double total = 0;  ///< A whole number.

  bool operator==(const BalancePoint&) const = default;
};

/// The service sends no history, so this walks back from the present balance: first that balance at `now`, then for
/// each activity its date with the balance before it. An activity without a readable date counts, but gives no point.
/// Without activities there are no points.
std::vector<BalancePoint> walkBalance(const Account& account, Date now);

/// A linear scale and its marks.
struct ChartAxis {
  struct Tick {
    double value = 0;
    std::string label;
  };

  /// 0 at the minimum, 1 at the maximum.
  double shareOf(double value) const { return (value - minimum) / (maximum - minimum); }

  double minimum = 0;
  double maximum = 1;  ///< Always above the minimum.
  std::vector<Tick> ticks;
};

/// From tick to tick in round steps, so that it holds zero and both values.
ChartAxis valueAxis(double lowest, double highest);
/// In milliseconds, at least a day long, with ticks where days, months or years of the local calendar begin.
ChartAxis dateAxis(Date first, Date last);

}  // namespace qv
