/*
 * Converts between moments, day counts and written dates, with std::chrono doing the calendar
 * arithmetic in UTC.
 */
#include "demo/service/Day.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

namespace qv::demo {
namespace {

constexpr double SECONDS_A_DAY = 86'400;

std::chrono::year_month_day civil(Day day) {
  return std::chrono::sys_days(std::chrono::days(day.number));
}

}  // namespace

Day Day::of(Date moment) {
  // Rounds down rather than towards zero, so a millisecond before 1970 belongs to day -1 and not
  // to day 0.
  return {static_cast<int>(std::floor(moment.milliseconds / 1000 / SECONDS_A_DAY))};
}

int Day::year() const {
  return int(civil(*this).year());
}

int Day::month() const {
  return static_cast<int>(unsigned(civil(*this).month()));
}

std::string Day::iso() const {
  return fmt::format("{}-{:02}-{:02}", year(), month(), unsigned(civil(*this).day()));
}

std::string Day::us() const {
  return fmt::format("{:02}/{:02}/{}", month(), unsigned(civil(*this).day()), year());
}

double Day::seconds() const {
  // Day 0 gives 43200.
  return (number + 0.5) * SECONDS_A_DAY;
}

}  // namespace qv::demo
