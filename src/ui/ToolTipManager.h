#pragma once

#include <string>

#include "ui/Component.h"

namespace qv::ui {

class Stage;

/// Shows one tip at a time, always inside the panel: a tool tip at the pointer once that has rested, an error tip
/// beside its control at once. Type selector: "ToolTip"; an error tip also has the style name "errorTip".
class ToolTipManager {
public:
  static constexpr double SHOW_DELAY = 500;

  explicit ToolTipManager(Stage& stage) : stage_(stage) {}

  void setMaxWidth(double width) { maxWidth_ = width; }

  /// Follows the component under the pointer, which may be null.
  void update(Component* target);
  /// Shows a control's error tip wherever the pointer is, until the next press, key or turn of the wheel.
  void pin(Component& control);
  /// Takes the tip away until the pointer reaches another control.
  void dismiss();

private:
  void show();

  Stage& stage_;
  double maxWidth_ = 300;
  Weak<Component> owner_;
  std::string text_;
  Weak<Component> tip_;
  Subscription delay_;
  bool pinned_ = false;
};

}  // namespace qv::ui
