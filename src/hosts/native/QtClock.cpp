#include "hosts/native/QtClock.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qv::native {
namespace {

constexpr int SAVED_FRAMES = 3;

int toInterval(double milliseconds) {
  if (!(milliseconds > 0)) return 0;
  return static_cast<int>(std::min<double>(std::ceil(milliseconds), std::numeric_limits<int>::max()));
}

}  // namespace

QtClock::QtClock() {
  sinceStart_.start();
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.callOnTimeout([this] { runFrame(); });
}

double QtClock::elapsed() const {
  return static_cast<double>(sinceStart_.nsecsElapsed()) / 1e6;
}

Date QtClock::now() const {
  return {static_cast<double>(QDateTime::currentMSecsSinceEpoch())};
}

Subscription QtClock::setTimeout(double milliseconds, std::function<void()> callback) {
  auto timer = std::make_shared<QTimer>();
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  timer->callOnTimeout(std::move(callback));
  timer->start(toInterval(milliseconds));
  return Subscription([timer] { timer->stop(); });
}

Subscription QtClock::requestFrame(std::function<void()> callback) {
  frameRequests_[++lastRequest_] = std::move(callback);
  if (!isFrameDue()) frameTimer_.start(toInterval(nextFrame_ - elapsed()));
  return Subscription([this, request = lastRequest_] { frameRequests_.erase(request); });
}

void QtClock::runFrame() {
  // Timers fire a little late, and counting from the planned moment keeps the rate. A rest saves up a few frames, so
  // that steps which each need one, as those of the start-up, do not wait for one another.
  constexpr double period = 1000 / FRAME_RATE;
  nextFrame_ = std::max(nextFrame_, elapsed() - SAVED_FRAMES * period) + period;

  const auto last = lastRequest_;
  while (!frameRequests_.empty() && frameRequests_.begin()->first <= last) {
    frameRequests_.extract(frameRequests_.begin()).mapped()();
  }
  if (frameRequests_.empty()) frameTimer_.stop();
  if (frameEnded) frameEnded();
}

}  // namespace qv::native
