/*
 * Shows a picture by address, from the first source that has it: the decoded picture, the cached
 * file, or a download. A first download is put off by a timer, which then calls setSource again.
 * What is decoded or downloaded goes into the shared cache.
 */
#include "client/view/custcomps/SmartImage.h"

#include "client/view/custcomps/ImagesCache.h"
#include "client/view/mainview/ViewHelper.h"
#include "platform/Platform.h"
#include "ui/PictureLoader.h"

namespace qv {

ImagesCache& SmartImage::imagesCache() {
  return ImagesCache::getInstance();
}

SmartImage::SmartImage() {
  set({.style = "brokenImage", .align = ui::Align::Center, .valign = ui::Align::Center});
}

SmartImage::SmartImage(std::string_view path) : SmartImage() {
  setPath(path);
}

void SmartImage::setPath(std::string_view path) {
  setSource(ViewHelper::urlFormat(path));
}

void SmartImage::setSource(PictureRef picture) {
  url_.clear();
  setPicture(std::move(picture));
}

void SmartImage::setSource(std::string url) {
  url_ = std::move(url);
  // A reused row must not go on showing the last one's logo.
  setPicture(ViewHelper::BrokenImage());
  if (url_.empty()) return;

  if (const auto* file = imagesCache().file(url_)) {
    isDelayedSourceSet_ = false;
    const auto decoded = imagesCache().picture(url_);
    // A restored file has no decoded picture yet, so it is decoded on first use and kept.
    decoded ? loaded(decoded) : decodeCached(*file);
  } else if (isDelayedSourceSet_) {
    download();
  } else {
    holdLoad(Platform::current().clock.setTimeout(LOAD_DELAY, [this] {
      isDelayedSourceSet_ = true;
      // Starting over looks in the cache again, where another control may have stored the file
      // during the wait.
      setSource(url_);
    }));
  }
}

void SmartImage::decodeCached(const Bytes& file) {
  holdLoad(Platform::current().scene.decodePicture(file, [this](PictureRef picture) {
    if (!picture) {
      // A damaged entry of the saved cache would otherwise hide the picture for good.
      imagesCache().forget(url_);
      return download();
    }
    imagesCache().store(url_, picture);
    loaded(std::move(picture));
  }));
}

void SmartImage::download() {
  holdLoad(ui::loadPicture(url_, [this](PictureRef picture) {
    if (picture) {
      imagesCache().store(url_, picture);
      if (dispatchUpdateCacheNotificationEvent) imagesCache().requestSave();
    }
    // A null picture is passed on too, but not stored, so setting the address again starts a new
    // try.
    loaded(std::move(picture));
  }));
}

}  // namespace qv
