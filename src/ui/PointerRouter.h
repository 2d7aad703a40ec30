#pragma once

#include <optional>
#include <vector>

#include "ui/Component.h"

namespace qv::ui {

class Stage;

/// Turns the host's raw pointer input into the events and states of components, and chooses the cursor.
class PointerRouter {
public:
  explicit PointerRouter(Stage& stage) : stage_(stage) {}

  /// On the stage; where the pointer was last seen.
  Point position() const { return position_; }
  /// The component under the pointer, or null while the pointer is away.
  Component* target() const { return hovered_.empty() ? nullptr : hovered_.front().get(); }
  /// The component that input at a point of the stage goes to: never a disabled one, and the root at the least.
  Component& targetAt(Point position) const;

  /// Shows the busy cursor for as long as the handle, or another like it, is held.
  Subscription showBusyCursor();
  bool isBusy() const { return !busy_.expired(); }

  void handle(const PointerInput& input);
  bool wheel(Point position, Point delta);
  /// Looks again at what lies under the pointer, which may have changed though the pointer did not move.
  void update();

private:
  void press();
  void release();
  bool send(EventType<PointerEvent> type, Component& to);
  void updateCursor();

  Stage& stage_;
  Point position_;
  bool present_ = false;                  ///< The pointer is over the panel, or pressed.
  std::vector<Weak<Component>> hovered_;  ///< The target and its ancestors, innermost first.
  std::vector<Weak<Component>> pressed_;  ///< What was hovered at the press that is in progress.
  std::weak_ptr<void> busy_;
  Cursor cursor_;
};

}  // namespace qv::ui
