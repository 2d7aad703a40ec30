#pragma once

#include "ui/Container.h"

namespace qv::ui {

/// Shows one of its pages at a time. A page gets SHOW and HIDE as the stack switches; one that is switched to before
/// its creation completes gets its SHOW right after that.
class ViewStack : public Container {
public:
  /// Adds a page that fills the stack, hidden until it is selected.
  template <class T, class... Args>
  T& addPage(Args&&... args) {
    return add<T>({.width = FILL, .height = FILL, .present = false}, std::forward<Args>(args)...);
  }

  Component* selectedChild() const { return selected_.get(); }
  /// Null shows nothing.
  void setSelectedChild(Component* page);

private:
  Weak<Component> selected_;
  Subscription firstShow_;
};

}  // namespace qv::ui
