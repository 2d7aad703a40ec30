#pragma once

#include <map>
#include <string>

#include "client/controller/QuorvaneEvent.h"
#include "core/Subscription.h"
#include "platform/Drawing.h"

namespace qv {

/// The files of the pictures that SmartImages have downloaded, by address. The installed builds keep it between runs.
class ImagesCache {
public:
  /// Asks, on the top-level event target, for the cache to be saved. Its data is `files()`.
  static constexpr QuorvaneEvent::Type UPDATE{"imagesCacheUpdate"};
  /// Milliseconds for which requests to save are gathered.
  static constexpr double CACHE_UPDATE_TIMEOUT = 10'000;

  static ImagesCache& getInstance();

  ImagesCache();

  /// A record from addresses to bytes.
  const Value& files() const { return files_; }
  /// Replaces the whole cache by a saved one. False, and nothing changed, when `saved` is no such record.
  bool restore(const Value& saved);

  /// Null when there is no file for the address.
  const Bytes* file(std::string_view url) const { return files_[url].asBytes(); }
  /// Null until the file has been decoded in this run.
  PictureRef picture(const std::string& url) const;
  void store(const std::string& url, PictureRef picture);
  void forget(const std::string& url);

  /// Raises UPDATE after the timeout, unless one is due already.
  void requestSave();

private:
  Value files_;
  std::map<std::string, PictureRef> pictures_;
  Subscription saveTimer_;
};

}  // namespace qv
