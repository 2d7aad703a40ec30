#pragma once

#include "client/controller/QuorvaneEvent.h"
#include "core/EventDispatcher.h"

namespace qv {

class Scope;

/// The application bus, between the screens and the service client.
class QuorvaneEventDispatcher : public EventDispatcher {
public:
  /// The first call also subscribes the events controller, which so hears every event, and hears it first.
  static QuorvaneEventDispatcher& getInstance();

  /// An id that no other request of this run has.
  unsigned newRequestId() { return ++lastRequestId_; }

private:
  friend Scope;
  QuorvaneEventDispatcher() = default;

  unsigned lastRequestId_ = 0;
};

/// Where the presentation model meets the root view, the image cache and the cache-aware requests. What is
/// dispatched here never reaches the bus.
EventDispatcher& topLevelEventTarget();

}  // namespace qv
