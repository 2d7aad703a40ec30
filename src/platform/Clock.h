#pragma once

#include <functional>

#include "core/Subscription.h"
#include "core/Value.h"

namespace qv {

/// Time, timers and frames. Callbacks come from the host's event loop, never from inside the call that asks for them.
class Clock {
public:
  static constexpr double FRAME_RATE = 60;

  virtual ~Clock() = default;

  /// Milliseconds since some fixed moment; never goes back.
  virtual double elapsed() const = 0;
  /// The calendar's present moment.
  virtual Date now() const = 0;

  virtual Subscription setTimeout(double milliseconds, std::function<void()> callback) = 0;
  /// Calls back once, before the next frame is drawn.
  virtual Subscription requestFrame(std::function<void()> callback) = 0;

  Subscription setInterval(double milliseconds, std::function<void()> callback);
};

}  // namespace qv
