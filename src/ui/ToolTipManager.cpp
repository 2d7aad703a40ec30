#include "ui/ToolTipManager.h"

#include <algorithm>

#include "ui/Label.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

constexpr double MARGIN = 4;  // To the panel's edges, and to the control.
constexpr double POINTER_HEIGHT = 18;

class ToolTip : public Text {
public:
  explicit ToolTip(const std::string& text) : Text(text) {
    setStyleType("ToolTip");
    setRole(Role::ToolTip);
    setHitMode(HitMode::None);
  }
};

std::string tipOf(const Component& component) {
  return component.errorString().empty() ? component.toolTip() : component.errorString();
}

}  // namespace

void ToolTipManager::update(Component* target) {
  while (target && tipOf(*target).empty()) target = target->parent();
  std::string text = target ? tipOf(*target) : "";
  if (owner_ == target && text_ == text) return;

  dismiss();
  owner_ = target;
  text_ = std::move(text);
  if (!target) return;
  if (target->errorString().empty()) {
    delay_ = stage_.clock().setTimeout(SHOW_DELAY, [this] { show(); });
  } else {
    show();
  }
}

void ToolTipManager::dismiss() {
  delay_.cancel();
  if (tip_) stage_.root().removeChild(*std::exchange(tip_, nullptr));
}

void ToolTipManager::show() {
  if (!owner_) return;
  const bool isError = !owner_->errorString().empty();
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
  tip.move(std::max(MARGIN, std::min(anchor.x, Scene::SIZE.width - MARGIN - width)),
           std::max(MARGIN, goesAbove ? above : below));
}

}  // namespace qv::ui
