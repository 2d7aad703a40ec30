#include "ui/ToolTipManager.h"

#include <algorithm>

#include "ui/Label.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

constexpr double MARGIN = 4;  // To the panel's edges, and to the control.
constexpr double POINTER_HEIGHT = 18;
constexpr double TAIL = 5;  // Half the width of an error tip's tail.

class ToolTip : public Text {
public:
  explicit ToolTip(const std::string& text) : Text(text) {
    setStyleType("ToolTip");
    setRole(Role::ToolTip);
    setHitMode(HitMode::None);
  }

  /// In the tip's coordinates, above it or below it: the place that its tail points at.
  std::optional<Point> pointsAt;

protected:
  void draw(Drawing& drawing) override {
    const auto rgb = style().color("backgroundColor");
    if (!pointsAt || !rgb) return;
    const auto [x, y] = *pointsAt;
    const double base = y < 0 ? 1 : bounds().height - 1;
    drawing.emplace_back(PathShape{.points = {{x - TAIL, base}, {x, y}, {x + TAIL, base}}, .fill = Color{*rgb}});
  }
};

std::string tipOf(const Component& component) {
  return component.isIn(Invalid) ? component.errorString() : component.toolTip();
}

}  // namespace

void ToolTipManager::update(Component* target) {
  while (target && tipOf(*target).empty()) target = target->parent();
  // Only another error under the pointer takes the place of a pinned one that still holds.
  const bool pinHolds = pinned_ && owner_ && owner_->isShowing() && tipOf(*owner_) == text_;
  if (pinHolds && !(target && target->isIn(Invalid))) return;

  std::string text = target ? tipOf(*target) : "";
  if (owner_ == target && text_ == text) return;

  dismiss();
  owner_ = target;
  text_ = std::move(text);
  if (!target) return;
  if (target->isIn(Invalid)) return show();
  delay_ = stage_.clock().setTimeout(SHOW_DELAY, [this] { show(); });
}

void ToolTipManager::pin(Component& control) {
  control.scrollIntoView();
  dismiss();
  owner_ = &control;
  text_ = tipOf(control);
  pinned_ = true;
  show();
}

void ToolTipManager::dismiss() {
  pinned_ = false;
  delay_.cancel();
  if (tip_) stage_.root().removeChild(*std::exchange(tip_, nullptr));
}

void ToolTipManager::show() {
  if (!owner_) return;
  const bool isError = owner_->isIn(Invalid);
  auto& tip =
      stage_.root().addOverlay(make<ToolTip>({.style = isError ? "errorTip" : "", .maxWidth = maxWidth_}, text_));
  tip_ = &tip;

  const double width = tip.preferredWidth();
  const double height = tip.preferredHeight(width);
  const Point pointer = stage_.pointer().position();
  const Rect anchor = isError ? owner_->stageBounds() : Rect{pointer.x, pointer.y, 0, POINTER_HEIGHT};
  const double above = anchor.y - MARGIN - height;
  const double below = anchor.bottom() + MARGIN;
  const bool goesAbove = isError ? above >= MARGIN : below + height > Scene::SIZE.height - MARGIN;
  const double x = std::max(MARGIN, std::min(anchor.x, Scene::SIZE.width - MARGIN - width));
  tip.move(x, std::max(MARGIN, goesAbove ? above : below));
  // It lies over a neighbouring row, and must not be taken for that one's.
  if (isError)
    tip.pointsAt = {std::min(anchor.x - x + 3 * TAIL, width - 2 * TAIL), goesAbove ? height + MARGIN : -MARGIN};
}

}  // namespace qv::ui
