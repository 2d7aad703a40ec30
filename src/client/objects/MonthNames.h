#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qv {

/// In English like all the other texts, whatever the language of the device.
inline constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                                 "May",       "June",     "July",     "August",
                                                                 "September", "October",  "November", "December"};

/// "Jan" for 0.
inline std::string shortMonthName(int month) {
  return std::string(MONTH_NAMES[month].substr(0, 3));
}

}  // namespace qv
