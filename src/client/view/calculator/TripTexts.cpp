/*
 * Turns raw values of a result into display text. Both date formats go through one checked
 * conversion to local time, and both prices put the currency before the formatted amount.
 */
#include "client/view/calculator/TripTexts.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <optional>

#include "client/objects/MonthNames.h"
#include "client/objects/Utils.h"

namespace qv {
namespace {

std::optional<std::tm> localDay(const Value& seconds) {
  constexpr double LATEST = 253'402'300'799;  // The end of the year 9999.
  // The negated comparison also turns away NaN, for which `<=` is false. The bound keeps the cast
  // to an integer defined.
  if (seconds.text().empty() || !(std::abs(seconds.number()) <= LATEST)) return std::nullopt;
  const auto time = static_cast<std::time_t>(static_cast<long long>(seconds.number()));
  std::tm day{};
  return localtime_r(&time, &day) ? std::optional(day) : std::nullopt;
}

}  // namespace

std::string formatShortDate(const Value& seconds) {
  const auto day = localDay(seconds);
  return day ? fmt::format("{:02} {}", day->tm_mday, shortMonthName(day->tm_mon)) : "";
}

std::string formatFullDate(const Value& seconds) {
  const auto day = localDay(seconds);
  // tm_mon counts from 0 and tm_year from 1900, so March 2031 arrives as 2 and 131 and is written
  // as 03 and 2031.
  return day ? fmt::format("{:02}/{:02}/{}", day->tm_mon + 1, day->tm_mday, day->tm_year + 1900) : "";
}

std::string formatTicketPrice(const TicketData& ticket) {
  const Value& price = ticket.price();
  if (price.text().empty() || !std::isfinite(price.number())) return {};
  return ticket.currencyPref() + Utils::formatString(fmt::format("{:.2f}", price.number()));
}

std::string formatStayCost(const TicketData& ticket) {
  return ticket.cost().empty() ? "" : ticket.currency() + Utils::formatString(ticket.cost());
}

}  // namespace qv
