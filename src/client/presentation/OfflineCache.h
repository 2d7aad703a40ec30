#pragma once

#include <vector>

#include "client/controller/QuorvaneEvent.h"
#include "core/Subscription.h"

namespace qv {

/// The files that let an installed build work without a network: the last good answers of four calls, and the
/// downloaded images. It talks to the cache-aware requests and to SmartImage on the top-level event target. A file
/// that cannot be read counts as missing, and one that cannot be written stays as it was.
class OfflineCache {
public:
  /// Also brings back the images of earlier runs.
  OfflineCache();

private:
  void initImagesCache();
  /// Stores the answers to `request` in `file`, and answers the request from there, or else with `fallback`.
  void keep(const RequestType& request, const char* file, RequestResult fallback);
  void listen(QuorvaneEvent::Type type, std::function<void(QuorvaneEvent&)> handler);
  void dispatchEventToQuorvane(QuorvaneEvent::Type type, const RequestResult& answer);
  void store(std::string_view file, const QuorvaneEvent& answer) const;

  std::vector<Subscription> subscriptions_;
  bool answering_ = false;  ///< What comes from a file is not written back to it.
};

}  // namespace qv
