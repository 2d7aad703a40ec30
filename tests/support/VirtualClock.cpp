/*
 * Runs timers and frames in virtual time: requests wait in maps ordered by due time and then
 * sequence number, and advance() takes the earliest, moves the time to it and calls it, until
 * nothing more is due.
 */
#include "support/VirtualClock.h"

#include <algorithm>

namespace qv::test {

Subscription VirtualClock::setTimeout(double milliseconds, std::function<void()> callback) {
  return enqueue(timers_, elapsed_ + std::max(0.0, milliseconds), std::move(callback));
}

Subscription VirtualClock::requestFrame(std::function<void()> callback) {
  // Requests made while a frame is pending join the latest planned one, so they all run at one
  // moment.
  const double planned = frames_.empty() ? elapsed_ : frames_.rbegin()->first.first;
  return enqueue(frames_, planned > elapsed_ ? planned : elapsed_ + FRAME, std::move(callback));
}

Subscription VirtualClock::enqueue(Queue& queue, double due, std::function<void()> callback) {
  const Moment moment{due, ++sequence_};
  queue[moment] = std::move(callback);
  return Subscription([&queue, moment] { queue.erase(moment); });
}

void VirtualClock::advance(double milliseconds) {
  constexpr double rounding = 1e-6;  // Frames are no whole number of milliseconds.
  const double end = elapsed_ + milliseconds;
  while (!isIdle()) {
    const bool timerFirst = frames_.empty() || (!timers_.empty() && timers_.begin()->first < frames_.begin()->first);
    Queue& queue = timerFirst ? timers_ : frames_;
    const double due = queue.begin()->first.first;
    if (due > end + rounding) break;
    elapsed_ = std::max(elapsed_, due);
    // Taken out before the call, so that the callback can queue or cancel entries freely.
    queue.extract(queue.begin()).mapped()();
  }
  elapsed_ = std::max(elapsed_, end);
}

}  // namespace qv::test
