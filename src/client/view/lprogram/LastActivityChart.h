#pragma once

#include "client/view/lprogram/BalanceHistory.h"
#include "ui/Label.h"

namespace qv {

/// The line of the value axis, down the middle, with an arrowhead at its top. Its style gives axisColor and arrowColor.
class LastActivityVerticalAxisRenderer : public ui::Component {
public:
  static constexpr Size ARROW{6, 7};

protected:
  void draw(Drawing& drawing) override;
};

/// A balance over time, as a line between a value axis and a date axis. Its style gives lineColor, areaAlpha,
/// gridColor and axisColor.
class LastActivityChart : public ui::Component {
public:
  LastActivityChart();

  /// In any order. Without points the axes stand empty.
  void setPoints(std::vector<BalancePoint> points);

protected:
  void layoutChildren() override;
  void draw(Drawing& drawing) override;

private:
  void label(const ChartAxis& axis, std::vector<ui::Label*>& labels);
  /// The room between the axes.
  Rect plotArea() const;

  LastActivityVerticalAxisRenderer& vAxis_;
  ui::Label& emptyNote_;
  std::vector<BalancePoint> points_;  ///< Oldest first.
  ChartAxis values_;
  ChartAxis dates_;
  std::vector<ui::Label*> valueLabels_;  ///< One for each tick.
  std::vector<ui::Label*> dateLabels_;
};

}  // namespace qv
