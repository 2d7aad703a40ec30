/*
 * Splits colours into their channels and mixes two of them by the time played, in whole
 * milliseconds.
 */
#include "client/view/effects/AnimateColor.h"

#include <algorithm>
#include <cmath>

namespace qv {

ColorUtil::Channels ColorUtil::intToRgb(Rgb value) {
  const auto channel = [value](int shift) { return static_cast<int>((value >> shift) & 0xFF); };
  return {channel(16), channel(8), channel(0)};
}

Rgb AnimateColor::at(double milliseconds) const {
  const double played = std::max(0.0, std::floor(milliseconds));
  // Also catches a duration of 0, which would otherwise divide by zero below.
  if (played >= duration) return toValue;
  // The cast cuts off the fraction: halfway from 255 to 0 gives 127.
  const auto channel = [&](int from, int to) { return static_cast<Rgb>(from + (to - from) * played / duration); };
  const auto from = ColorUtil::intToRgb(fromValue);
  const auto to = ColorUtil::intToRgb(toValue);
  return channel(from.r, to.r) << 16 | channel(from.g, to.g) << 8 | channel(from.b, to.b);
}

}  // namespace qv
