#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <map>

#include "platform/Clock.h"

namespace qv::native {

/// The system's time. No timer runs while nobody waits for one.
class QtClock final : public Clock {
public:
  QtClock();

  double elapsed() const override;
  Date now() const override;
  Subscription setTimeout(double milliseconds, std::function<void()> callback) override;
  Subscription requestFrame(std::function<void()> callback) override;

  /// True from a request for a frame until that frame begins, even if the request is withdrawn.
  bool isFrameDue() const { return frameTimer_.isActive(); }

  std::function<void()> frameEnded;  ///< All callbacks of a frame have run.

private:
  void runFrame();

  QElapsedTimer sinceStart_;
  QTimer frameTimer_;
  double nextFrame_ = 0;  ///< The earliest moment for another frame.
  std::uint64_t lastRequest_ = 0;
  std::map<std::uint64_t, std::function<void()>> frameRequests_;
};

}  // namespace qv::native
