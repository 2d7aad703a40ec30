#pragma once

#include "ui/Component.h"

namespace qv::ui {

class ScrollBar;

enum class Scrolling {
  None,      ///< Content that does not fit runs over the edges, unless the container is clipped.
  ByCode,    ///< Clipped; only the program sets the scroll position.
  Vertical,  ///< Clipped; wheel, keys and a bar, which takes its room from the content while it is needed.
  Both,      ///< As Vertical; content that is too wide moves sideways as well, without a bar.
};

/// A component whose children can be scrolled. Positions count pixels.
class Container : public Component {
public:
  void setScrolling(Scrolling scrolling);

  Point scrollPosition() const { return position_; }
  /// As of the last layout.
  Point maxScrollPosition() const { return maximum_; }
  /// Held between 0 and the maximum.
  void setScrollPosition(Point position);
  double verticalScrollPosition() const { return position_.y; }
  void setVerticalScrollPosition(double y) { setScrollPosition({position_.x, y}); }

  /// Content that scrolls must be within reach of the keys, even when nothing in it takes the focus.
  bool isTabStop() const override;

protected:
  /// Places the children in `area`, which is as high as the content needs when the container scrolls.
  virtual void arrange(const Rect& area);

  void layoutChildren() override;
  void reveal(const Rect& area) override;

private:
  bool userScrolls() const { return scrolling_ == Scrolling::Vertical || scrolling_ == Scrolling::Both; }

  Scrolling scrolling_ = Scrolling::None;
  Point position_;
  Point maximum_;
  ScrollBar* bar_ = nullptr;  ///< Made when the user may first scroll.
};

/// Children placed by their distances from its edges.
class Canvas : public Container {};

}  // namespace qv::ui
