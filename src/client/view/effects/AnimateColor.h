#pragma once

#include "core/Color.h"

namespace qv {

namespace ColorUtil {

struct Channels {
  int r = 0;
  int g = 0;
  int b = 0;

  bool operator==(const Channels&) const = default;
};

Channels intToRgb(Rgb value);

}  // namespace ColorUtil

/// A change of colour, channel by channel and linear in time.
struct AnimateColor {
  Rgb fromValue = 0;
  Rgb toValue = 0;
  double duration = 0;  ///< Milliseconds.

  /// The colour that long after the start; the start colour before it, and the end colour from the end on.
  Rgb at(double milliseconds) const;
};

}  // namespace qv
