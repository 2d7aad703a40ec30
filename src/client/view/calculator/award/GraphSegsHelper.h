#pragma once

#include <string>
#include <vector>

/// The arithmetic of the award comparison graph. Its scales start at 0 and have two or three segments, so that every
/// label is a round number.
namespace qv::GraphSegsHelper {

/// The end of the smallest scale that holds `value`. Above 5,000,000 the scales are its multiples.
double findMaxValue(double value);
/// The labels of a scale that findMaxValue gave, "0" first. With `millions`, 1,500,000 is "1.5 Million".
std::vector<std::string> getLabelsForMaxValue(double maximum, bool millions = false);

/// The two parts of a bar, in pixels.
struct BarWidths {
  double orange = 0;
  double green = 0;

  bool operator==(const BarWidths&) const = default;
};

/// What a part whose value is above 0 gets at least.
inline constexpr double MIN_WIDTH = 4;

/// The bar for an account's value and an added one, on a scale that ends at `endValue` and is `width` wide.
BarWidths barWidths(double baseValue, double addedValue, double endValue, double width);

}  // namespace qv::GraphSegsHelper
