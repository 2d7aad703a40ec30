#include "platform/Clock.h"

namespace qv {
namespace {

struct Interval : std::enable_shared_from_this<Interval> {
  Clock* clock;
  double period;
  std::function<void()> callback;
  Subscription next;

  void arm() {
    next = clock->setTimeout(period, [this] {
      const auto keepAlive = shared_from_this();  // The callback may end its own interval.
      arm();
      keepAlive->callback();
    });
  }
};

}  // namespace

Subscription Clock::setInterval(double milliseconds, std::function<void()> callback) {
  auto interval = std::make_shared<Interval>();
  interval->clock = this;
  interval->period = milliseconds;
  interval->callback = std::move(callback);
  interval->arm();
  return Subscription([interval] { interval->next.cancel(); });
}

}  // namespace qv
