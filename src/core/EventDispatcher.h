#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/Event.h"
#include "core/Subscription.h"
#include "core/Weak.h"

namespace qv {

struct ListenOptions {
  bool capture = false;  ///< Hear the event on its way down the component tree instead of on its way up.
  int priority = 0;      ///< Higher runs first; equals run in the order in which they subscribed.
};

/// Delivers events to listeners, synchronously. A dispatch calls those who were subscribed when it began: one that
/// cancels meanwhile is still called, one whose Subscription was destroyed is not.
class EventDispatcher : public Trackable {
public:
  EventDispatcher();
  virtual ~EventDispatcher();

  /// `handler` takes an `E&`, or nothing.
  template <class E, class Handler>
  Subscription addEventListener(EventType<E> type, Handler handler, ListenOptions options = {}) {
    auto listener = [handler = std::move(handler)](Event& event) mutable {
      auto* typed = dynamic_cast<E*>(&event);
      if (!typed) return;
      if constexpr (std::is_invocable_v<Handler&, E&>) {
        handler(*typed);
      } else {
        handler();
      }
    };
    return subscribe(type.name, std::move(listener), options);
  }

  template <class E>
  bool hasEventListener(EventType<E> type) const {
    return hasListener(type.name);
  }

  /// False when a listener prevented the default.
  bool dispatchEvent(Event& event) { return deliver(event, false); }
  bool dispatchEvent(Event&& event) { return deliver(event, false); }

  /// Dispatches an event that carries nothing but its type.
  template <class E>
  bool raise(EventType<E> type) {
    return dispatchEvent(E(type));
  }

protected:
  /// Calls the listeners of one phase.
  bool deliver(Event& event, bool capture);

private:
  struct Listener;

  Subscription subscribe(std::string_view type, std::function<void(Event&)> handler, ListenOptions options);
  bool hasListener(std::string_view type) const;

  std::vector<std::shared_ptr<Listener>> listeners_;  ///< In calling order.
};

}  // namespace qv
