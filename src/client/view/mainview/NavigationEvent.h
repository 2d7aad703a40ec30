#pragma once

#include <functional>
#include <string>

#include "core/Event.h"

namespace qv {

/// A screen's request to the main view to show or to hide the Back button.
struct NavigationEvent : Event {
  static constexpr EventType<NavigationEvent> SHOW_BACK{"showBack"};
  static constexpr EventType<NavigationEvent> HIDE_BACK{"hideBack"};

  explicit NavigationEvent(EventType<NavigationEvent> type, std::string text = {}, std::function<void()> onClick = {})
      : Event(type), label(std::move(text)), listener(std::move(onClick)) {}

  std::string label;
  std::function<void()> listener;  ///< What Back does.
};

}  // namespace qv
