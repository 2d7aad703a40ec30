#pragma once

#include <vector>

// The arithmetic of a tier graph. Lengths are pixels from the left end of the bar, and always finite.

namespace qv {

/// The tiers stand at equal distances whatever their values; a value between two lies in proportion between them.
struct TierScale {
  std::vector<double> tiers;  ///< Ascending.
  double width = 0;           ///< Of the whole bar.
  double firstIndent = 0;     ///< Where the first tier stands.
  double indent = 0;          ///< From one tier to the next.

  /// Where each tier stands.
  std::vector<double> ticks() const;
};

/// In zero mode the first tier stands at the very start of the bar, unless it is the only one.
TierScale scaleTiers(std::vector<double> ascendingTiers, double width, bool zeroMode);

/// The two parts of the bar, and the mark of a bar that has passed the last tier.
struct TierBars {
  enum class Arrow { None, Orange, Green };

  double account = 0;
  double trip = 0;
  Arrow arrow = Arrow::None;
};

/// The bars for what an account holds and what a trip adds; what is no positive number counts as 0. With
/// `correctWidths`, a value too small to be seen gets a sliver.
TierBars measureBars(const TierScale& scale, double base, double extra, bool correctWidths);

/// The room of one tier's label.
struct LabelSlot {
  double x = 0;
  double width = 0;
  bool far = false;  ///< In a second row, further from the bar.
};

/// Places labels of the given widths at their ticks, within `room` and clear of each other. They share one row if
/// small shifts allow it. Otherwise every other one moves to a second row, and one that is still too wide is narrowed.
std::vector<LabelSlot> placeLabels(const std::vector<double>& widths, const std::vector<double>& ticks, double room);

}  // namespace qv
