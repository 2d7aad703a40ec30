#include "client/view/offerinfo/TierScale.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {
namespace {

constexpr double TAIL = 40;  // Beyond the last tier.
constexpr std::size_t FEW_TIERS = 4;
constexpr double CROWDED_HEAD = 20;  // Before the first of more than a few tiers, and beyond the last.
constexpr double CROWDED_TAIL = 43;
constexpr double END_MARGIN = 4;  // Where a bar that has passed the last tier stops.
constexpr double MIN_BAR = 4;

constexpr double LABEL_GAP = 6;
constexpr double MAX_SHIFT = 0.25;  // Of a label's width; any further and it seems to belong to another tick.

double positiveOrZero(double value) {
  return std::isfinite(value) && value > 0 ? value : 0;
}

/// Where a value lies in the section that ends at the tier `next`.
double positionIn(const TierScale& scale, std::size_t next, double value) {
  if (next == 0) return positiveOrZero(value / scale.tiers[0] * scale.firstIndent);
  const double share = positiveOrZero((value - scale.tiers[next - 1]) / (scale.tiers[next] - scale.tiers[next - 1]));
  return scale.firstIndent + (static_cast<double>(next - 1) + share) * scale.indent;
}

LabelSlot centredBetween(double left, double right, double width, double tick) {
  width = std::min(width, std::max(0.0, right - left));
  return {std::max(left, std::min(tick - width / 2, right - width)), width};
}

std::optional<std::vector<LabelSlot>> inOneRow(const std::vector<double>& widths, const std::vector<double>& ticks,
                                               double room) {
  std::vector<LabelSlot> slots;
  double left = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    slots.push_back({std::max(left, ticks[i] - widths[i] / 2), widths[i]});
    left = slots[i].x + widths[i] + LABEL_GAP;
  }
  double right = room;
  for (std::size_t i = slots.size(); i-- > 0;) {
    slots[i].x = std::min(slots[i].x, right - widths[i]);
    right = slots[i].x - LABEL_GAP;
    const double shift = std::abs(slots[i].x - centredBetween(0, room, widths[i], ticks[i]).x);
    if (slots[i].x < 0 || shift > MAX_SHIFT * widths[i]) return std::nullopt;
  }
  return slots;
}

/// A label stays between its neighbours' ticks, which leaves the way free from those to their own labels. Only in the
/// far row, which no such way crosses, may it take more.
std::vector<LabelSlot> inTwoRows(const std::vector<double>& widths, const std::vector<double>& ticks, double room) {
  std::vector<LabelSlot> slots;
  std::vector<double> farWidths, farTicks;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    const double left = i == 0 ? 0 : ticks[i - 1] + LABEL_GAP / 2;
    const double right = i + 1 == ticks.size() ? room : ticks[i + 1] - LABEL_GAP / 2;
    slots.push_back(centredBetween(left, right, widths[i], ticks[i]));
    if (i % 2 == 0) continue;
    farWidths.push_back(widths[i]);
    farTicks.push_back(ticks[i]);
  }
  const auto farRow = inOneRow(farWidths, farTicks, room);
  for (std::size_t i = 1; i < slots.size(); i += 2) {
    if (farRow) slots[i] = (*farRow)[i / 2];
    slots[i].far = true;
  }
  return slots;
}

}  // namespace

std::vector<double> TierScale::ticks() const {
  std::vector<double> ticks(tiers.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) ticks[i] = firstIndent + static_cast<double>(i) * indent;
  return ticks;
}

TierScale scaleTiers(std::vector<double> ascendingTiers, double width, bool zeroMode) {
  TierScale scale{std::move(ascendingTiers), positiveOrZero(width)};
  const auto count = static_cast<double>(scale.tiers.size());
  if (zeroMode && count > 1) {
    scale.indent = positiveOrZero(width - TAIL) / (count - 1);
  } else if (count > FEW_TIERS) {
    scale.firstIndent = CROWDED_HEAD;
    scale.indent = positiveOrZero(width - CROWDED_HEAD - CROWDED_TAIL) / (count - 1);
  } else if (count > 0) {
    scale.firstIndent = scale.indent = positiveOrZero(width - TAIL) / count;
  }
  return scale;
}

TierBars measureBars(const TierScale& scale, double base, double extra, bool correctWidths) {
  const auto& tiers = scale.tiers;
  if (tiers.empty()) return {};
  base = positiveOrZero(base);
  extra = positiveOrZero(extra);
  const double total = base + extra;
  const double end = positiveOrZero(scale.width - END_MARGIN);

  // An account that stands on a tier has reached it; a trip that ends on one has passed it.
  TierBars bars;
  const std::size_t next = std::lower_bound(tiers.begin(), tiers.end(), base) - tiers.begin();
  bars.account = next == tiers.size() ? end : positionIn(scale, next, base);
  if (next == tiers.size()) bars.arrow = TierBars::Arrow::Orange;
  if (extra > 0) {
    const std::size_t after = std::upper_bound(tiers.begin(), tiers.end(), total) - tiers.begin();
    bars.trip = positiveOrZero((after == tiers.size() ? end : positionIn(scale, after, total)) - bars.account);
    if (after == tiers.size()) bars.arrow = TierBars::Arrow::Green;
  }

  if (correctWidths && base > 0) bars.account = std::max(bars.account, MIN_BAR);
  if (correctWidths && extra > 0) {
    const bool offTheScale = total >= 2 * tiers.back();
    bars.trip = offTheScale ? positiveOrZero(end - bars.account) : std::max(bars.trip, MIN_BAR);
  }
  return bars;
}

std::vector<LabelSlot> placeLabels(const std::vector<double>& widths, const std::vector<double>& ticks, double room) {
  auto slots = inOneRow(widths, ticks, room);
  return slots ? std::move(*slots) : inTwoRows(widths, ticks, room);
}

}  // namespace qv
