#pragma once

#include <vector>

#include "ui/Component.h"

namespace qv::ui {

class Stage;

/// Knows which component has the keyboard and sends it the keys. Tab follows the order of the tree, and stays inside
/// the topmost modal component. While the user goes by keys, a ring (type selector "FocusRing") shows the focus.
class FocusManager {
public:
  explicit FocusManager(Stage& stage) : stage_(stage) {}

  Component* focused() const { return focused_.get(); }
  /// Null takes the focus from all.
  void moveTo(Component* component);
  void addModal(Component& component) { modals_.emplace_back(&component); }

  /// True when the key is used up.
  bool handle(const KeyInput& input);
  /// A press focuses the nearest component around its target that takes the focus, if there is one.
  void pressed(Component& target);
  /// Takes the focus from a component that was hidden, disabled or covered by a modal one, and gives it back after.
  void update();

private:
  /// The topmost modal component that is showing, or else the root.
  Component& scope();
  bool tab(bool backwards);
  /// The first of `stops` in the smallest part of the screen that is left of where the focus was lost.
  Component* stopNearLostFocus(const std::vector<Component*>& stops) const;
  bool activate(const KeyInput& input, Component& target);
  void updateRing();

  Stage& stage_;
  Weak<Component> focused_;
  Weak<Component> ring_;
  Weak<Component> armed_;  ///< Enter or Space went down on it; the key's release clicks it.
  Weak<Component> lastScope_;
  std::vector<Weak<Component>> modals_;
  std::vector<Weak<Component>> interrupted_;  ///< Those that modal components took the focus from, latest last.
  std::vector<Weak<Component>> trail_;        ///< The last one focused outside a modal component, then its ancestors.
  bool byKeyboard_ = false;
};

}  // namespace qv::ui
