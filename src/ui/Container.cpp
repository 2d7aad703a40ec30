#include "ui/Container.h"

#include <algorithm>
#include <cmath>

#include "ui/ScrollBar.h"

namespace qv::ui {
namespace {

constexpr double LINE = 24;
constexpr double REVEAL_MARGIN = 4;

bool holdsTabStop(const Component& component) {
  const auto children = component.children();
  return std::any_of(children.begin(), children.end(), [](const Component* child) {
    return child->visible() && child->enabled() && (child->isTabStop() || holdsTabStop(*child));
  });
}

}  // namespace

void Container::setScrolling(Scrolling scrolling) {
  scrolling_ = scrolling;
  setClipped(scrolling != Scrolling::None);
  invalidateDisplayList();
  if (bar_ || !userScrolls()) return;

  setHitMode(HitMode::Area);
  bar_ = &addOverlay(make<ScrollBar>([this](double y) { setVerticalScrollPosition(y); }));
  on(KeyEvent::DOWN, [this](KeyEvent& event) { bar_->handleKey(event); });
  on(PointerEvent::WHEEL, [this](PointerEvent& event) {
    if (!userScrolls()) return;
    const Point before = position_;
    setScrollPosition(position_ + event.wheelDelta);
    if (position_ != before) consume(event);
  });
}

void Container::setScrollPosition(Point position) {
  const auto held = [](double value, double maximum) {
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, maximum);
  };
  position_ = {held(position.x, maximum_.x), held(position.y, maximum_.y)};
  setScrollOffset(position_);
  if (bar_) bar_->setRange({position_.y, userScrolls() ? maximum_.y : 0, bounds().height, LINE});
}

bool Container::isTabStop() const {
  return Component::isTabStop() || (userScrolls() && maximum_.y > 0 && !holdsTabStop(*this));
}

void Container::arrange(const Rect& area) {
  for (auto* child : laidOutChildren()) placeFreely(*child, area);
}

void Container::layoutChildren() {
  Rect area = contentArea();
  if (scrolling_ == Scrolling::None) {
    arrange(area);
    maximum_ = {};
  } else {
    const Insets padding = style().padding;
    Size view = bounds().size();
    if (userScrolls() && measureHeight(view.width) > view.height) {
      // The bar stands in the padding as far as that goes.
      const double taken = std::max(0.0, bar_->preferredWidth() + 1 - padding.right);
      view.width -= taken;
      area.width = std::max(0.0, area.width - taken);
    }
    const double height = std::max(view.height, std::ceil(measureHeight(view.width)));
    area.height = height - padding.vertical();
    arrange(area);

    double right = 0;
    if (scrolling_ != Scrolling::Vertical) {
      for (auto* child : laidOutChildren()) right = std::max(right, child->bounds().right());
    }
    maximum_ = {std::max(0.0, right - view.width), height - view.height};
  }
  setScrollPosition(position_);
}

void Container::reveal(const Rect& area) {
  if (!userScrolls()) return;
  const double above = area.y - REVEAL_MARGIN;
  const double below = area.bottom() + REVEAL_MARGIN - bounds().height;
  setVerticalScrollPosition(position_.y + (above < 0 ? above : std::clamp(below, 0.0, above)));
}

}  // namespace qv::ui
