/*
 * Keeps listeners sorted by priority and calls those that match an event's type and phase. Each
 * Subscription holds a token that its listener watches through `owner`. A dispatch works on its
 * own list of the matching listeners, so handlers may subscribe or cancel meanwhile without
 * disturbing the loop.
 */
#include "core/EventDispatcher.h"

#include <algorithm>

namespace qv {

struct EventDispatcher::Listener {
  // Only a view, so the name must outlive the listener, as a string literal does.
  std::string_view type;
  std::function<void(Event&)> handler;
  ListenOptions options;
  std::weak_ptr<void> owner;  ///< Expires with the listener's Subscription.
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

Subscription EventDispatcher::subscribe(std::string_view type, std::function<void(Event&)> handler,
                                        ListenOptions options) {
  auto token = std::make_shared<char>();
  auto listener = std::make_shared<Listener>(Listener{type, std::move(handler), options, token});
  // Stops at the first lower priority: among 9, 5, 0 a new 5 goes in front of the 0, behind its
  // equal.
  const auto place = std::find_if(listeners_.begin(), listeners_.end(),
                                  [&](const auto& other) { return other->options.priority < options.priority; });
  listeners_.insert(place, listener);

  // Both references are weak, because a Subscription may outlive the dispatcher and must not keep
  // the listener alive.
  auto unsubscribe = [self = Weak(this), weak = std::weak_ptr(listener)] {
    // Held across the erase: the handler's captures may own further subscriptions to this dispatcher.
    const auto leaving = weak.lock();
    if (self && leaving) std::erase(self->listeners_, leaving);
  };
  return Subscription(std::move(unsubscribe), std::move(token));
}

bool EventDispatcher::hasListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& each) { return each->type == type; });
}

bool EventDispatcher::deliver(Event& event, bool capture) {
  std::vector<std::shared_ptr<Listener>> called;
  for (const auto& listener : listeners_) {
    if (listener->type == event.type() && listener->options.capture == capture) called.push_back(listener);
  }
  for (const auto& listener : called) {
    if (event.isStoppedAtOnce()) break;
    // An earlier handler may have destroyed this listener's Subscription, and with it what the
    // handler refers to.
    if (!listener->owner.expired()) listener->handler(event);
  }
  return !event.isDefaultPrevented();
}

}  // namespace qv
