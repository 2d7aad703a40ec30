/*
 * Runs the Qt clock on the real event loop to pin down when frame requests and timers fire, and
 * that cancelled ones stay silent.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>

#include "hosts/native/QtClock.h"

namespace qv::native {
namespace {

TEST(QtClockTest, RunsEachFramesRequestsOnceAndThenRests) {
  QtClock clock;
  std::string log;
  clock.frameEnded = [&] { log += "|"; };
  Subscription withdrawn;
  Subscription next;
  const auto first = clock.requestFrame([&] {
    log += "a";
    withdrawn.cancel();
    // Requested while a frame is running, so it waits for the next one: c comes after the first
    // bar.
    next = clock.requestFrame([&] { log += "c"; });
  });
  withdrawn = clock.requestFrame([&] { log += "x"; });
  const auto second = clock.requestFrame([&] { log += "b"; });
  EXPECT_EQ(log, "");

  while (clock.isFrameDue()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  EXPECT_EQ(log, "ab|c|");
}

TEST(QtClockTest, ATimerCanBeCancelledAlsoFromItsOwnCallback) {
  QtClock clock;
  clock.setTimeout(0, [] { ADD_FAILURE(); }).cancel();
  Subscription timer;
  // Emptying the subscription from within the callback is also what ends the loop below.
  timer = clock.setTimeout(0, [&] { timer = {}; });
  while (timer) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace
}  // namespace qv::native
