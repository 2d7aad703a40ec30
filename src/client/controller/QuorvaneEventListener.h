#pragma once

#include <memory>
#include <vector>

#include "core/Subscription.h"

namespace qv {

class QuorvaneEventController;

/// Makes the events controller of the running host, and keeps it subscribed to the bus.
class QuorvaneEventListener {
public:
  static QuorvaneEventListener& getInstance();

  /// Throws when the run already has its listener.
  QuorvaneEventListener();
  ~QuorvaneEventListener();

  QuorvaneEventController& controller() const { return *controller_; }

private:
  std::unique_ptr<QuorvaneEventController> controller_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
