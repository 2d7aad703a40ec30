/*
 * Draws the scale behind the rows of the award graph, the cursor on the end of a bar, and the
 * arrows that scroll. The axis works from its label children: n labels bound n - 1 segments, so
 * setLabels also decides how many stripes are painted. The cursor keeps its hit point in local
 * coordinates from show until draw.
 */
#include "client/view/calculator/award/GraphParts.h"

#include <cmath>

#include "client/objects/Utils.h"

namespace qv {

void GraphAxis::setLabels(const std::vector<std::string>& labels) {
  removeAllChildren();
  for (const auto& text : labels) add<ui::Label>({.style = "itemGraphValueLabel"}, text);
}

void GraphAxis::layoutChildren() {
  for (std::size_t i = 0; i < childCount(); ++i) {
    const double width = childAt(i).preferredWidth();
    // Centres each label on its boundary. With three segments on 165 pixels, a label 20 wide on
    // the second boundary starts at 55 - 10 = 45; the first one starts left of the axis.
    childAt(i).place({std::round(segmentWidth() * static_cast<double>(i) - width / 2), 0, width, LABELS_HEIGHT});
  }
}

void GraphAxis::draw(Drawing& drawing) {
  const auto colors = style()["alternatingBackgroundColors"].items();
  if (colors.empty()) return;
  // Neighbouring stripes share a rounded boundary, which leaves no gap between them: two segments
  // of 82.5 become 83 and 82 pixels wide.
  const auto boundary = [this](std::size_t i) { return std::round(segmentWidth() * static_cast<double>(i)); };
  // Written as a sum because childCount() - 1 would wrap around when there are no labels.
  for (std::size_t i = 0; i + 1 < childCount(); ++i) {
    const Rect stripe{boundary(i), LABELS_HEIGHT, boundary(i + 1) - boundary(i), bounds().height - LABELS_HEIGHT};
    drawing.emplace_back(RectShape{.rect = stripe, .fill = Color{ui::toRgb(colors[i % colors.size()]).value_or(0)}});
  }
}

GraphCursor::GraphCursor() : cursorLabel_(add<ui::Label>({.style = "awardCursorValueBackground"})) {
  setStyleName("graphCursor");
  // The cursor lies over the rows, so it must not take pointer events from them.
  setHitMode(ui::HitMode::None);
  setVisible(false);
}

void GraphCursor::show(Point hitPoint, double value) {
  hitPoint_ = stageToLocal(hitPoint);
  cursorLabel_.setText(Utils::formatNumber(value));
  cursorLabel_.move(hitPoint_.x + 6, hitPoint_.y - cursorLabel_.preferredHeight(cursorLabel_.preferredWidth()) / 2);
  setVisible(true);
  invalidateDisplayList();
}

void GraphCursor::draw(Drawing& drawing) {
  constexpr double DASH = 5;
  constexpr double RADIUS = 3;
  const Color color{style().text.color};
  const double x = hitPoint_.x - 1;
  for (double y = 0; y < bounds().height - DASH; y += 2 * DASH) {
    drawing.emplace_back(RectShape{.rect = {x, y, 1, DASH}, .fill = color});
  }
  // The line is 1 pixel wide, so x + 0.5 is its middle and the dot is centred on it.
  const Rect dot{x + 0.5 - RADIUS, hitPoint_.y - RADIUS, 2 * RADIUS, 2 * RADIUS};
  drawing.emplace_back(RectShape{.rect = dot, .corners = allCorners(RADIUS), .fill = color});
}

GraphArrow::GraphArrow(const char* styleName, const char* accessibleName) : text_(add<ui::Label>()) {
  set({.name = styleName, .style = styleName});
  setHitMode(ui::HitMode::Whole);
  setAccessibleName(accessibleName);
}

void GraphArrow::setHiddenRows(int count) {
  text_.setText(std::to_string(count));
  setVisible(count > 0);
}

}  // namespace qv
