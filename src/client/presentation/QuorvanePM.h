#pragma once

#include <string>

#include "core/EventDispatcher.h"

namespace qv {

class QuorvaneBrowser;

/// What the presentation model and the root view tell each other on the top-level event target.
struct ShellEvent : Event {
  /// The handshake moved the client between online and offline.
  static constexpr EventType<ShellEvent> SET_HASH_ON_NETWORK_AVAILABLE{"setHashOnNetworkAvailable"};
  static constexpr EventType<ShellEvent> TURN_TO_OFFLINE_MODE{"turnToOfflineMode"};
  static constexpr EventType<ShellEvent> CLOSE_WIDGET{"closeWidgetEvent"};
  /// The header was pressed: a window may follow the pointer.
  static constexpr EventType<ShellEvent> DRAG_START{"dragStart"};

  explicit ShellEvent(EventType<ShellEvent> type, std::string code = {}) : Event(type), hash(std::move(code)) {}

  std::string hash;  ///< The new session code.
};

/// Stands between the application and its host. This base has no session to wait for.
class QuorvanePM : public EventDispatcher {
public:
  static constexpr EventType<Event> INITIALIZED{"initialized"};

  virtual void initialize(QuorvaneBrowser& view) { view_ = &view; }
  /// Whether the application may add its root view.
  virtual bool isInitialized() const { return true; }

protected:
  QuorvaneBrowser* view_ = nullptr;
};

}  // namespace qv
