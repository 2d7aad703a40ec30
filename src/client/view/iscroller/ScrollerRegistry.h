#pragma once

#include <map>
#include <memory>

#include "core/Scope.h"
#include "ui/Component.h"

namespace qv {

/// The managers of one kind, filed under the components that they scroll. A component that goes away takes its
/// manager with it.
template <class Manager>
class ScrollerRegistry {
public:
  /// Replaces any earlier manager of the component.
  static void file(ui::Component& component, std::unique_ptr<Manager> manager) {
    auto& managers = Scope::get<ScrollerRegistry>().managers_;
    if (!managers.insert_or_assign(&component, std::move(manager)).second) return;
    component.keep(Subscription([&component] {
      if (auto* registry = Scope::find<ScrollerRegistry>()) registry->managers_.erase(&component);
    }));
  }

  static void remove(const ui::Component& component) {
    auto& managers = Scope::get<ScrollerRegistry>().managers_;
    if (const auto entry = managers.find(&component); entry != managers.end()) entry->second.reset();
  }

  /// Files a `Manager(view, args...)` whenever the view is on the stage, and removes it whenever the view leaves.
  template <class View, class... Args>
  static void fileWhileOnStage(View& view, Args... args) {
    const auto enter = [&view, args...] { file(view, std::make_unique<Manager>(view, args...)); };
    view.on(ui::UiEvent::ADDED_TO_STAGE, enter);
    view.on(ui::UiEvent::REMOVED_FROM_STAGE, [&view] { remove(view); });
    if (view.isOnStage()) enter();
  }

private:
  /// An entry stays, empty, after its manager is removed, so that its component is watched only once.
  std::map<const ui::Component*, std::unique_ptr<Manager>> managers_;
};

}  // namespace qv
