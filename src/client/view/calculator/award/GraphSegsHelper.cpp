/*
 * Chooses the scale of the award graph and divides its bars into two parts. A scale is identified
 * by its end alone: scaleFor finds the same entry again from that number, so a caller can keep
 * just the end and ask for the labels later.
 */
#include "client/view/calculator/award/GraphSegsHelper.h"

#include <algorithm>
#include <cmath>

#include "client/objects/Utils.h"

namespace qv::GraphSegsHelper {
namespace {

struct Scale {
  double maximum;
  int segments;
};

// Has to stay in ascending order: the first entry that is large enough wins, and the last one is
// the step for larger values.
constexpr Scale SCALES[] = {{10, 2},      {30, 3},        {50, 2},        {75, 3},        {100, 2},      {150, 3},
                            {250, 2},     {750, 3},       {1'000, 2},     {2'000, 2},     {5'000, 2},    {7'500, 3},
                            {10'000, 2},  {12'000, 3},    {15'000, 3},    {30'000, 3},    {50'000, 2},   {75'000, 3},
                            {100'000, 2}, {150'000, 3},   {200'000, 2},   {300'000, 3},   {400'000, 2},  {500'000, 2},
                            {750'000, 3}, {1'000'000, 2}, {1'500'000, 3}, {3'000'000, 3}, {5'000'000, 2}};

Scale scaleFor(double value) {
  // NaN would match no entry, and infinity would give a scale without an end. Both get the
  // smallest scale, 10.
  if (!std::isfinite(value)) value = 0;
  for (const Scale& scale : SCALES) {
    if (scale.maximum >= value) return scale;
  }
  const double largest = std::rbegin(SCALES)->maximum;
  // 7,000,000 gives a multiple of 2, so 10,000,000 in two segments; 12,000,000 gives 3, so
  // 15,000,000 in three.
  const double multiple = std::ceil(value / largest);
  return {multiple * largest, std::fmod(multiple, 3) == 0 ? 3 : 2};
}

}  // namespace

double findMaxValue(double value) {
  return scaleFor(value).maximum;
}

std::vector<std::string> getLabelsForMaxValue(double maximum, bool millions) {
  const int segments = scaleFor(maximum).segments;
  std::vector<std::string> labels;
  for (int i = 0; i <= segments; ++i) labels.push_back(Utils::formatNumber(maximum / segments * i, millions));
  return labels;
}

BarWidths barWidths(double baseValue, double addedValue, double endValue, double width) {
  const auto widthOf = [&](double value) {
    // clamp needs a width of at least MIN_WIDTH. A NaN value fails the comparison and gets no
    // width.
    return value > 0 ? std::clamp(width * value / endValue, MIN_WIDTH, width) : 0;
  };
  // With 9,990 and 10 on a scale to 10,000 and 165 pixels, the parts start as 164.835 and 4; the
  // wider one then shrinks to 161.
  BarWidths bar{widthOf(baseValue), widthOf(addedValue)};
  // What a sliver gains, the other part gives up, so that the bar stays on the scale.
  (bar.orange > bar.green ? bar.orange : bar.green) -= std::max(0.0, bar.orange + bar.green - width);
  return bar;
}

}  // namespace qv::GraphSegsHelper
