#pragma once

#include <string>
#include <vector>

#include "ui/Box.h"
#include "ui/Label.h"

// What the award comparison graph lays under and over its rows.

namespace qv {

/// A stripe for each segment of the scale, and above them a label on each boundary.
class GraphAxis : public ui::Component {
public:
  static constexpr double LABELS_HEIGHT = 14;

  void setLabels(const std::vector<std::string>& labels);

protected:
  void layoutChildren() override;
  void draw(Drawing& drawing) override;

private:
  double segmentWidth() const { return bounds().width / (static_cast<double>(childCount()) - 1); }
};

/// A dashed line through the end of a bar, with a dot on that end and its value beside it.
class GraphCursor : public ui::Component {
public:
  GraphCursor();

  /// `hitPoint` is on the stage.
  void show(Point hitPoint, double value);

protected:
  void draw(Drawing& drawing) override;

private:
  ui::Label& cursorLabel_;
  Point hitPoint_;
};

/// Scrolls by a row, and says how many rows are hidden on its side.
class GraphArrow : public ui::HBox {
public:
  /// With none, the arrow is not shown.
  void setHiddenRows(int count);

protected:
  GraphArrow(const char* styleName, const char* accessibleName);

private:
  ui::Label& text_;
};

class ArrowUp : public GraphArrow {
public:
  ArrowUp() : GraphArrow("awardArrowUp", "Previous programs") {}
};

class ArrowDown : public GraphArrow {
public:
  ArrowDown() : GraphArrow("awardArrowDown", "More programs") {}
};

}  // namespace qv
