/*
 * Turns an account's balance and activities into chart points, and works out the axes to draw them
 * on. The points come from subtracting activities from the present balance; each axis then picks a
 * round step that cuts its range into about MAX_STEPS parts.
 */
#include "client/view/lprogram/BalanceHistory.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "client/objects/MonthNames.h"
#include "client/objects/Utils.h"

namespace qv {
namespace {

constexpr int MAX_STEPS = 5;
constexpr double DAY = 86'400'000;
constexpr double DAYS_IN_MONTH = 30.44;

/// The first of 1, 2, 5, 10, 20, 50, ... that is not below `least`.
double roundStep(double least) {
  for (double power = 1;; power *= 10) {
    for (const double factor : {1, 2, 5}) {
      if (factor * power >= least) return factor * power;
    }
  }
}

/// As roundStep, among the numbers of months that divide a year or make whole years.
int monthStep(double least) {
  for (const int months : {1, 2, 3, 6}) {
    if (months >= least) return months;
  }
  // For 30 months, 30 / 12 = 2.5 rounds up to 5 years, which gives 60.
  return 12 * static_cast<int>(roundStep(least / 12));
}

}  // namespace

std::vector<BalancePoint> walkBalance(const Account& account, Date now) {
  const auto activities = account.activities();
  if (activities.empty()) return {};
  double total = account.balance().integer();
  std::vector<BalancePoint> points{{now, total}};
  // A balance of 1000 with totals 200 and then -50 gives 1000, 800 and 850. This holds only if the
  // newest activity comes first.
  for (const auto& activity : activities) {
    total -= activity.total().integer();
    if (const auto date = Utils::parseDate(activity.date())) points.push_back({*date, total});
  }
  return points;
}

ChartAxis valueAxis(double lowest, double highest) {
  lowest = std::min(lowest, 0.0);
  // Keeps the range above zero even when all values are 0, since the step is derived from it and
  // shareOf divides by it.
  highest = std::max(highest, lowest < 0 ? 0.0 : 1.0);
  // For 0 to 12300 the least step is 2460, so the step is 5000 and the ticks run 0, 5000, 10000,
  // 15000.
  const double step = roundStep((highest - lowest) / MAX_STEPS);
  ChartAxis axis{.minimum = std::floor(lowest / step) * step, .maximum = std::ceil(highest / step) * step};
  for (double value = axis.minimum; value <= axis.maximum; value += step) {
    axis.ticks.push_back({value, Utils::formatNumber(value)});
  }
  return axis;
}

ChartAxis dateAxis(Date first, Date last) {
  ChartAxis axis{.minimum = std::min(first.milliseconds, last.milliseconds - DAY), .maximum = last.milliseconds};
  const auto startSeconds = static_cast<std::time_t>(axis.minimum / 1000);
  std::tm start{};
  localtime_r(&startSeconds, &start);

  // Months only when at least two of them begin within the span.
  const double days = (axis.maximum - axis.minimum) / DAY;
  const bool byDays = days <= 2 * 31;
  const int step = byDays ? static_cast<int>(std::ceil(days / MAX_STEPS)) : monthStep(days / DAYS_IN_MONTH / MAX_STEPS);
  const int startMonth = (1900 + start.tm_year) * 12 + start.tm_mon;

  for (int i = 0; i <= MAX_STEPS + 1; ++i) {
    // Rounding down to a multiple of the step ties ticks to the calendar: with a step of 3, a
    // start in May yields April, then July. April falls before the minimum and is skipped below.
    const int month = byDays ? startMonth : (startMonth / step + i) * step;
    std::tm tick{.tm_mday = byDays ? start.tm_mday + i * step : 1,
                 .tm_mon = month % 12,
                 .tm_year = month / 12 - 1900,
                 .tm_isdst = -1};
    // mktime also corrects the fields it is given, so 30 June plus 4 days becomes 4 July, and the
    // label must be made after it.
    const double at = static_cast<double>(std::mktime(&tick)) * 1000;
    if (at < axis.minimum || at > axis.maximum) continue;
    const std::string name = !byDays && step >= 12 ? "" : shortMonthName(tick.tm_mon) + " ";
    axis.ticks.push_back({at, name + std::to_string(byDays ? tick.tm_mday : 1900 + tick.tm_year)});
  }
  return axis;
}

}  // namespace qv
