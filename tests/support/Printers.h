/*
 * Gives GoogleTest readable geometry. It finds these functions by argument-dependent lookup, so
 * they must stay in the namespace of the types.
 */
#pragma once

#include <ostream>

#include "core/Geometry.h"

// How a failed expectation shows geometry.

namespace qv {

inline void PrintTo(const Point& point, std::ostream* out) {
  *out << point.x << "," << point.y;
}

inline void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << "x" << size.height;
}

// A rectangle at 10,20 that is 30 wide and 40 high prints as "10,20 30x40".
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

}  // namespace qv
