#pragma once

#include "ui/ListView.h"

namespace qv {

/// Scrolls a list by one row for each stretch that the pointer is dragged over it. A drag that moved the list ends in
/// no click, so it selects no row.
class TouchListScrollerManager {
public:
  /// Pixels of vertical travel for one row.
  static constexpr double scrollThreshold = 10;

  /// Replaces an earlier registration.
  static void registerList(ui::ListView& list);
  static void unregisterList(ui::ListView& list);

  explicit TouchListScrollerManager(ui::ListView& view);

private:
  void onMouseDown(ui::PointerEvent& event);
  void onMouseMove(const ui::PointerEvent& event);
  void onMouseUp(ui::PointerEvent& event);

  ui::ListView& view_;
  Point lastMouseCoordinates_;  ///< On the stage, at the press or at the last row step.
  bool wasScrolled_ = false;    ///< The present drag has moved the list.
  Subscription press_;
  Subscription move_;
  Subscription release_;
};

/// Lets a list be scrolled by dragging whenever it is on the stage.
void enableDragScrolling(ui::ListView& list);

}  // namespace qv
