#pragma once

#include <typeindex>
#include <vector>

#include "ui/Container.h"

namespace qv {

/// Scrolls a container by dragging and flicking. While the pointer is held, the content moves at a speed that grows
/// with the distance from the press; after the release it glides on and slows down. A drag ends in no click.
///
/// Of nested scrolling areas, the innermost one that has something to scroll takes the gesture.
class IPhoneScrollerManager {
public:
  /// Replaces an earlier registration. The container must scroll: see ui::Container::setScrolling.
  static void addContainer(ui::Container& container, bool horizontal = true, bool vertical = true);
  static void removeContainer(ui::Container& container);

  /// A press on a T starts no scrolling.
  template <class T>
  static void addIgnoreClass() {
    ignoreClass(typeid(T), [](const ui::Component& target) { return dynamic_cast<const T*>(&target) != nullptr; });
  }
  template <class T>
  static void removeIgnoreClass() {
    ignoreClass(typeid(T), nullptr);
  }
  static void addIgnoreInstance(ui::Component& component);
  static void removeIgnoreInstance(ui::Component& component);

  explicit IPhoneScrollerManager(ui::Container& container, bool horizontal = true, bool vertical = true);
  ~IPhoneScrollerManager();

  unsigned factorDesacceleration = 20;  ///< At each tick the speed loses one such part of itself.
  unsigned factorAcceleration = 50;     ///< Multiplies the speed of a drag and of a flick.

private:
  using ClassTest = bool (*)(const ui::Component&);
  struct Ignored;

  /// A null test takes the class off the list.
  static void ignoreClass(std::type_index type, ClassTest test);
  static bool isIgnored(ui::Component& target);

  void onMouseDown(ui::PointerEvent& event);
  void onMouseUp();
  void onTick();
  void followPointer(double milliseconds);
  Point handled(Point both) const;
  bool canScroll() const;
  void showHand(ui::Component* target);

  Weak<ui::Container> container_;
  bool processHorizontal_;
  bool processVertical_;
  bool isMouseDown_ = false;
  bool isDrag_ = false;  ///< The pointer has gone further from the press than a tap would.
  double d0_ = 0;        ///< When the pointer was pressed.
  Point offset_;         ///< Where, on the stage.
  Point speed_;          ///< Pixels per tick; positive moves the content down or right.
  std::vector<Subscription> listeners_;
  Subscription release_;
  Subscription timerRefresh_;
};

/// Lets a container scroll from top to bottom, or both ways: by wheel, keys and bar, and by dragging whenever it is on
/// the stage.
void enableDragScrolling(ui::Container& container, ui::Scrolling scrolling = ui::Scrolling::Vertical);

}  // namespace qv
