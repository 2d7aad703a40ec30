/*
 * Turns a vertical drag over a list into steps of one row. A press adds the move and release
 * listeners, a move past the threshold steps the list and becomes the new origin, and the release
 * drops both listeners and consumes its event if the list has moved. The registry owns the
 * managers.
 */
#include "client/view/iscroller/TouchListScrollerManager.h"

#include <cmath>

#include "client/view/iscroller/ScrollerRegistry.h"
#include "ui/ScrollBar.h"
#include "ui/Stage.h"

namespace qv {

using Registry = ScrollerRegistry<TouchListScrollerManager>;
using ui::PointerEvent;

void TouchListScrollerManager::registerList(ui::ListView& list) {
  Registry::file(list, std::make_unique<TouchListScrollerManager>(list));
}

void TouchListScrollerManager::unregisterList(ui::ListView& list) {
  Registry::remove(list);
}

TouchListScrollerManager::TouchListScrollerManager(ui::ListView& view) : view_(view) {
  press_ = view.addEventListener(PointerEvent::DOWN, [this](PointerEvent& e) { onMouseDown(e); }, {.capture = true});
}

void TouchListScrollerManager::onMouseDown(PointerEvent& event) {
  // Nothing is claimed for a press on the bar or on a list that fits, so an area around the list
  // may still take that gesture.
  if (event.target->closest<ui::ScrollBar>() || view_.maxVerticalScrollPosition() == 0) return;
  event.preventDefault();  // Tells the scrolling areas around the list that the gesture is taken.
  wasScrolled_ = false;
  lastMouseCoordinates_ = event.position;
  move_ = view_.addEventListener(PointerEvent::MOVE, [this](PointerEvent& e) { onMouseMove(e); }, {.capture = true});
  // On the root, because the press may end anywhere.
  release_ = ui::Stage::current().root().addEventListener(PointerEvent::UP, [this](PointerEvent& e) { onMouseUp(e); },
                                                          {.capture = true, .priority = 1});
}

void TouchListScrollerManager::onMouseMove(const PointerEvent& event) {
  // One event moves one row at most: from y 100 to 85 the travel is -15, so row 4 becomes 5 and 85
  // the new origin. At either end the origin stays.
  const double travel = event.position.y - lastMouseCoordinates_.y;
  const int row = view_.verticalScrollPosition() + (travel > 0 ? -1 : 1);
  if (std::abs(travel) <= scrollThreshold || row < 0 || row > view_.maxVerticalScrollPosition()) return;
  view_.setVerticalScrollPosition(row);
  lastMouseCoordinates_ = event.position;
  wasScrolled_ = true;
}

void TouchListScrollerManager::onMouseUp(PointerEvent& event) {
  move_.cancel();
  release_.cancel();
  if (wasScrolled_) ui::consume(event);
}

void enableDragScrolling(ui::ListView& list) {
  Registry::fileWhileOnStage(list);
}

}  // namespace qv
