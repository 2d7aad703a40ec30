#pragma once

#include <cstdint>
#include <map>

#include "platform/Clock.h"

namespace qv::test {

/// Time that passes only when a test says so.
class VirtualClock final : public Clock {
public:
  static constexpr double FRAME = 1000 / FRAME_RATE;
  /// Noon on Monday 15 June 2026, UTC.
  static constexpr Date START{1'781'524'800'000};

  double elapsed() const override { return elapsed_; }
  Date now() const override { return {calendarStart_ + elapsed_}; }
  Subscription setTimeout(double milliseconds, std::function<void()> callback) override;
  Subscription requestFrame(std::function<void()> callback) override;

  /// Lets time pass, and runs the timers and frames that fall into it, in order. With 0, what is due now.
  void advance(double milliseconds);
  void advanceFrames(int count = 1) { advance(count * FRAME); }
  /// Sets the calendar; no time passes.
  void setNow(Date date) { calendarStart_ = date.milliseconds - elapsed_; }

  bool isFrameRequested() const { return !frames_.empty(); }
  std::size_t timerCount() const { return timers_.size(); }
  /// Nothing would ever wake the application.
  bool isIdle() const { return frames_.empty() && timers_.empty(); }

private:
  /// When it is due, and its place among those due at the same moment.
  using Moment = std::pair<double, std::uint64_t>;
  using Queue = std::map<Moment, std::function<void()>>;

  Subscription enqueue(Queue& queue, double due, std::function<void()> callback);

  double elapsed_ = 0;
  double calendarStart_ = START.milliseconds;
  std::uint64_t sequence_ = 0;
  Queue timers_;
  Queue frames_;
};

}  // namespace qv::test
