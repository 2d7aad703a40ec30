#pragma once

#include "ui/Image.h"

namespace qv {

class ImagesCache;

/// A logo or picture of the service, centred and fitted. It shows the broken-image picture until the real one is
/// there, and downloads nothing that the shared cache holds.
class SmartImage : public ui::Image {
public:
  /// A control's first download waits this many milliseconds, so that rows which only flit by cost nothing.
  static constexpr double LOAD_DELAY = 1000;

  static ImagesCache& imagesCache();

  SmartImage();
  /// Shows what `ViewHelper::urlFormat` makes of a path from the service.
  explicit SmartImage(std::string_view path);

  /// The address last given; empty after a picture was.
  const std::string& source() const { return url_; }
  /// A whole address. The empty one shows the broken-image picture.
  void setSource(std::string url);
  void setSource(PictureRef picture);
  /// A path from the service, or an address.
  void setPath(std::string_view path);

  /// This control's downloads ask for the cache to be saved.
  bool dispatchUpdateCacheNotificationEvent = false;

private:
  void decodeCached(const Bytes& file);
  void download();

  std::string url_;
  bool isDelayedSourceSet_ = false;  ///< It has waited once, and downloads at once until the cache next serves it.
};

}  // namespace qv
