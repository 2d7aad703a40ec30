#pragma once

#include "core/Event.h"

namespace qv {

/// What a collapsible list item raises on itself.
struct ItemEvent : Event {
  static constexpr EventType<ItemEvent> ITEM_CLICK{"itemClick"};  ///< The header of an open section was clicked.
  // The state has changed, and the transition begins.
  static constexpr EventType<ItemEvent> ITEM_COLLAPSE{"itemCollapse"};
  static constexpr EventType<ItemEvent> ITEM_EXPAND{"itemExpand"};
  // The transition has run to its end.
  static constexpr EventType<ItemEvent> ITEM_COLLAPSED{"itemCollapsed"};
  static constexpr EventType<ItemEvent> ITEM_EXPANDED{"itemExpanded"};

  using Event::Event;
};

}  // namespace qv
