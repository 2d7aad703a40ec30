#pragma once

#include "ui/Container.h"

namespace qv::ui {

enum class Direction { Horizontal, Vertical };

/// Children in a row or in a column, with no gap unless the skin or the code gives one.
///
/// Along the box, children sized in percent share what the others leave. Across a column, a child without a width of
/// its own is never wider than the column, so its text wraps or is cut short there.
class Box : public Container {
public:
  explicit Box(Direction direction = Direction::Vertical) : direction_(direction) {}

  void setDirection(Direction direction);

protected:
  double measureWidth() override;
  double measureHeight(double width) override;
  void arrange(const Rect& area) override;

private:
  using Children = std::vector<Component*>;

  double gaps(const Children& children) const;
  std::vector<double> widths(const Children& children, double room) const;
  std::vector<double> heights(const Children& children, const std::vector<double>& widths, double room) const;

  Direction direction_;
};

class VBox : public Box {
public:
  VBox() : Box(Direction::Vertical) {}
};

class HBox : public Box {
public:
  HBox() : Box(Direction::Horizontal) {}
};

}  // namespace qv::ui
