#pragma once

#include <string>

#include "client/objects/Calculation.h"

// How the calculator writes the days and the prices of a result. Days come as seconds since 1970, a number or its
// digits, and are those of the device's time zone. What is missing is written as nothing.

namespace qv {

/// "07 Mar"
std::string formatShortDate(const Value& seconds);
/// "03/07/2031"
std::string formatFullDate(const Value& seconds);

/// "$1,234.50"
std::string formatTicketPrice(const TicketData& ticket);
/// The cost of a hotel stay, with its decimals as they were sent.
std::string formatStayCost(const TicketData& ticket);

}  // namespace qv
