#pragma once

#include <string>

#include "core/Value.h"

namespace qv::demo {

/// A calendar day, in the forms in which the service writes one.
struct Day {
  int number = 0;  ///< Days since 1 January 1970, UTC.

  static Day of(Date moment);
  Day operator+(int days) const { return {number + days}; }

  int year() const;
  int month() const;        ///< From 1.
  std::string iso() const;  ///< "YYYY-MM-DD".
  std::string us() const;   ///< "MM/DD/YYYY".
  double seconds() const;   ///< Of its noon, which is the same day in nearly every time zone.
};

}  // namespace qv::demo
