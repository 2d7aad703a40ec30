#pragma once

#include <functional>

#include "core/Subscription.h"
#include "core/Weak.h"

namespace qv::ui {

/// Maps the share of the time that has passed to the share of the way, both from 0 to 1.
using Easing = double (*)(double);

double linear(double time);
double easeInOut(double time);

inline double interpolate(double from, double to, double progress) {
  return progress >= 1 ? to : from + (to - from) * progress;
}

/// Calls back once a frame for a while. It asks for frames only while it plays, and stops when it is destroyed.
class Animation : public Trackable {
public:
  struct Script {
    double duration = 0;  ///< Milliseconds.
    double delay = 0;     ///< Before the start.
    Easing easing = easeInOut;
    std::function<void()> start;
    std::function<void(double progress)> step;  ///< With 0 at the start, and with exactly 1 before the end.
    std::function<void()> end;                  ///< Not after stop().
  };

  /// Replaces whatever is playing. Without a delay it starts inside this call.
  void play(Script script);
  /// Leaves everything as the last step left it.
  void stop();
  /// From play() until the end, the delay included.
  bool isPlaying() const { return script_ != nullptr; }

private:
  void begin();
  void advance();

  std::shared_ptr<Script> script_;  ///< Shared with a running callback, which may play another.
  double startedAt_ = 0;
  Subscription next_;
};

}  // namespace qv::ui
