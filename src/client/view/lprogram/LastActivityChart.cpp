/*
 * Turns balance points into a line with a shaded area, dots and two labelled axes. setPoints sorts
 * the points, derives both axes from them and rebuilds the labels; layout then places the labels,
 * and draw paints the rules and the line. Both work out the plot area afresh from the label widths
 * and map values through the same helpers, which keeps labels, rules and points aligned. Each
 * label list must match its axis tick for tick, as layout indexes them together.
 */
#include "client/view/lprogram/LastActivityChart.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr double HEIGHT = 150;
constexpr Insets GUTTERS{14, 4, 18, 6};  // The left one lies between the value labels and the axis.
constexpr double TICK = 3;
constexpr double LABEL_HEIGHT = 11;
constexpr double DOT_RADIUS = 2;

Color colorOf(const ui::Component& component, std::string_view property, double alpha = 1) {
  // A style without the property gives colour value 0 instead of failing.
  return {component.style().color(property).value_or(0), alpha};
}

// On whole pixels, so that the rules are sharp.
double xOf(const Rect& plot, double share) {
  return std::round(plot.x + plot.width * share);
}

double yOf(const Rect& plot, double share) {
  // Shares grow upwards while y grows downwards: in a plot 100 high with its bottom at 110, a
  // share of 0.25 lies at 110 - 25 = 85.
  return std::round(plot.bottom() - plot.height * share);
}

}  // namespace

void LastActivityVerticalAxisRenderer::draw(Drawing& drawing) {
  const double centre = bounds().width / 2;
  drawing.emplace_back(RectShape{.rect = {centre - 0.5, ARROW.height, 1, bounds().height - ARROW.height},
                                 .fill = colorOf(*this, "axisColor")});
  drawing.emplace_back(PathShape{
      .points = {{centre - ARROW.width / 2, ARROW.height}, {centre, 0}, {centre + ARROW.width / 2, ARROW.height}},
      .fill = colorOf(*this, "arrowColor")});
}

LastActivityChart::LastActivityChart()
    : vAxis_(add<LastActivityVerticalAxisRenderer>({.style = "chartAxis"})),
      emptyNote_(addOverlay(
          ui::make<ui::Label>({.style = "muted", .horizontalCenter = 0, .verticalCenter = -4}, "No activity yet"))) {
  set({.style = "lastActivityChart", .width = ui::FILL, .height = HEIGHT});
}

void LastActivityChart::setPoints(std::vector<BalancePoint> points) {
  // Reversed first, so that the activities of one day stay in the order in which they happened.
  points_.assign(points.rbegin(), points.rend());
  // For times 5 (later), 5 (earlier), 3 the reversal gives 3, 5 (earlier), 5 (later), and the
  // stable sort leaves equal times so. The date axis takes its ends from front and back, so it
  // needs this order.
  std::stable_sort(points_.begin(), points_.end(),
                   [](auto& a, auto& b) { return a.date.milliseconds < b.date.milliseconds; });

  // Cleared first, so that an empty set leaves no ticks and hence no labels.
  values_ = dates_ = {};
  if (!points_.empty()) {
    const auto [lowest, highest] =
        std::minmax_element(points_.begin(), points_.end(), [](auto& a, auto& b) { return a.total < b.total; });
    values_ = valueAxis(lowest->total, highest->total);
    dates_ = dateAxis(points_.front().date, points_.back().date);
  }
  label(values_, valueLabels_);
  label(dates_, dateLabels_);
  emptyNote_.setPresent(points_.empty());
  invalidateDisplayList();
}

void LastActivityChart::label(const ChartAxis& axis, std::vector<ui::Label*>& labels) {
  // The exchange empties the list before the children are removed, so it never keeps pointers to
  // removed labels.
  for (auto* old : std::exchange(labels, {})) removeChild(*old);
  for (const auto& tick : axis.ticks) labels.push_back(&add<ui::Label>({.style = "chartLabel"}, tick.label));
}

Rect LastActivityChart::plotArea() const {
  double widest = 0;
  // The plot begins right of the widest value label; without labels that width is 0.
  for (auto* each : valueLabels_) widest = std::max(widest, each->preferredWidth());
  return {widest + GUTTERS.left, GUTTERS.top, bounds().width - widest - GUTTERS.horizontal(),
          bounds().height - GUTTERS.vertical()};
}

void LastActivityChart::layoutChildren() {
  const Rect plot = plotArea();
  const double axisWidth = LastActivityVerticalAxisRenderer::ARROW.width + 1;
  // The box is 7 wide and its rule sits in the middle. With the plot at x 40 the box spans 37 to
  // 44 and the rule 40 to 41, level with the plot's left edge.
  vAxis_.place({plot.x + 0.5 - axisWidth / 2, 0, axisWidth, plot.bottom() + 1});

  for (std::size_t i = 0; i < valueLabels_.size(); ++i) {
    const double width = valueLabels_[i]->preferredWidth();
    const double y = yOf(plot, values_.shareOf(values_.ticks[i].value));
    // Right-aligned against the gutter. Half of 11 is floored to 5, so the label covers y - 5 to y
    // + 6 and its middle row is the grid rule.
    valueLabels_[i]->place({plot.x - GUTTERS.left - width, y - std::floor(LABEL_HEIGHT / 2), width, LABEL_HEIGHT});
  }

  // The last label is pushed inside, and gives way where that would make it touch its neighbour.
  double taken = 0;
  for (std::size_t i = 0; i < dateLabels_.size(); ++i) {
    const double width = dateLabels_[i]->preferredWidth();
    const double centred = xOf(plot, dates_.shareOf(dates_.ticks[i].value)) - std::round(width / 2);
    // In a width of 200, a label 40 wide centred at 180 is moved to 160. If the one before began
    // at 118, taken is 118 + 40 + 3 = 161, so this one is hidden and taken stays as it was.
    const double x = std::max(0.0, std::min(centred, bounds().width - width));
    const bool fits = x >= taken;
    dateLabels_[i]->place({x, plot.bottom() + TICK + 3, width, LABEL_HEIGHT});
    dateLabels_[i]->setVisible(fits);
    if (fits) taken = x + width + TICK;
  }
}

void LastActivityChart::draw(Drawing& drawing) {
  const Rect plot = plotArea();
  const auto rule = [&](const Rect& rect, std::string_view color) {
    drawing.emplace_back(RectShape{.rect = rect, .fill = colorOf(*this, color)});
  };
  for (const auto& tick : values_.ticks) {
    // Starting TICK to the left gives each grid rule its tick mark, while its right end stays at
    // the plot's edge.
    rule({plot.x - TICK, yOf(plot, values_.shareOf(tick.value)), plot.width + TICK, 1}, "gridColor");
  }
  for (const auto& tick : dates_.ticks) {
    rule({xOf(plot, dates_.shareOf(tick.value)), plot.bottom(), 1, TICK + 1}, "axisColor");
  }
  rule({plot.x, plot.bottom(), plot.width, 1}, "axisColor");
  // The baseline is drawn even without points, but front and back below need at least one.
  if (points_.empty()) return;

  std::vector<Point> line;
  for (const auto& point : points_) {
    line.push_back({xOf(plot, dates_.shareOf(point.date.milliseconds)), yOf(plot, values_.shareOf(point.total))});
  }
  auto area = line;
  const double zero = yOf(plot, values_.shareOf(0));
  // The copy is closed along the zero level, last x first, so that the outline does not cross
  // itself; the line stays open for its stroke.
  area.insert(area.end(), {{line.back().x, zero}, {line.front().x, zero}});

  const Color color = colorOf(*this, "lineColor");
  drawing.emplace_back(PathShape{.points = area, .fill = colorOf(*this, "lineColor", style().number("areaAlpha"))});
  drawing.emplace_back(PathShape{.points = line, .stroke = Stroke{color, 1.5}});
  for (const auto [x, y] : line) {
    // A square of side 4 with corners of radius 2 makes a circle. With a single point, this dot is
    // what marks it.
    drawing.emplace_back(RectShape{.rect = {x - DOT_RADIUS, y - DOT_RADIUS, 2 * DOT_RADIUS, 2 * DOT_RADIUS},
                                   .corners = allCorners(DOT_RADIUS),
                                   .fill = color});
  }
}

}  // namespace qv
