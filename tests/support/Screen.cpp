/*
 * Takes a flat snapshot of the component tree in painting order. The constructor walks the stage
 * once through collect(); openPoint() then compares the place of a hit with the range that a
 * subtree fills, to tell whether something covers an item. The items point at live components, so
 * a Screen is good only until the stage changes.
 */
#include "support/Screen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ui/Label.h"
#include "ui/Stage.h"
#include "ui/TextInput.h"

namespace qv::test {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
  const double x = std::max(a.x, b.x);
  const double y = std::max(a.y, b.y);
  // Rectangles that do not meet get size zero, not a negative one: 0 to 10 against 20 to 30 gives
  // 10 - 20 = -10, raised to 0.
  return {x, y, std::max(0.0, std::min(a.right(), b.right()) - x), std::max(0.0, std::min(a.bottom(), b.bottom()) - y)};
}

std::string textOf(const ui::Component& component) {
  if (const auto* label = dynamic_cast<const ui::Label*>(&component)) return label->text();
  const auto* input = dynamic_cast<const ui::TextInput*>(&component);
  return input && !input->displayAsPassword() ? input->text() : "";
}

}  // namespace

Screen::Screen() {
  if (auto* stage = Scope::find<ui::Stage>()) collect(stage->root(), {0, 0, Scene::SIZE.width, Scene::SIZE.height});
}

void Screen::collect(ui::Component& component, const Rect& clip) {
  if (!component.visible() || component.alpha() <= 0) return;
  const std::size_t index = items_.size();
  const Rect inView = intersection(component.stageBounds(), clip);
  items_.push_back({&component, inView, textOf(component)});
  for (auto* node : component.childrenAndOverlays()) collect(*node, component.clipped() ? inView : clip);
  // By index, since the recursion may have moved the vector's storage. A parent at 0 with two
  // leaves gets end 3, the leaves 2 and 3.
  items_[index].end = items_.size();
}

const Screen::Item* Screen::itemOf(const ui::Component& component) const {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [&](auto& item) { return item.component == &component; });
  return found == items_.end() ? nullptr : &*found;
}

std::optional<Point> Screen::openPoint(const Item& item) const {
  const Rect& area = item.inView;
  if (area.width < 1 || area.height < 1) return std::nullopt;
  // The middle comes first, then points near the edges for an item that is partly covered. An area
  // at x 100, 50 wide, is tried at 125, 105 and 145.
  for (double down : {0.5, 0.1, 0.9}) {
    for (double across : {0.5, 0.1, 0.9}) {
      const Point point{std::floor(area.x + area.width * across), std::floor(area.y + area.height * down)};
      const auto* hit = items_.front().component->hitTest(point);
      const Item* top = hit ? itemOf(*hit) : nullptr;
      // A hit before `end` is the item, something inside it or something painted below it.
      // Addresses are compared, so `item` must be an element of this Screen and not a copy.
      if (!top || top < items_.data() + item.end) return point;
    }
  }
  return std::nullopt;
}

std::string Screen::describe() const {
  std::ostringstream lines;
  lines << "\nOn the screen:";
  for (const Item& item : items_) {
    const std::string& name = item.component->name();
    if (item.text.empty() && name.empty()) continue;
    const Rect at = item.component->stageBounds();
    lines << "\n  " << (name.empty() ? "" : "#" + name + " ") << (item.text.empty() ? "" : '"' + item.text + "\" ")
          << "at " << at.x << "," << at.y << " " << at.width << "x" << at.height;
    if (!openPoint(item)) lines << (item.inView.width * item.inView.height > 0 ? " (covered)" : " (out of view)");
    if (!item.component->isUsable()) lines << " (disabled)";
  }
  return lines.str();
}

}  // namespace qv::test
