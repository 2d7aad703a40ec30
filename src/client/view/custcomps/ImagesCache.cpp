/*
 * Keeps downloaded picture files by address, along with the pictures decoded from them in this
 * run. The files go out with UPDATE and come back through restore, while the decoded pictures stay
 * in memory.
 */
#include "client/view/custcomps/ImagesCache.h"

#include "client/controller/QuorvaneEventDispatcher.h"
#include "platform/Platform.h"

namespace qv {

ImagesCache& ImagesCache::getInstance() {
  return Scope::get<ImagesCache>();
}

ImagesCache::ImagesCache() : files_(Value::record()) {
  files_.asRecord()->form = Record::Form::Dictionary;
}

bool ImagesCache::restore(const Value& saved) {
  if (!saved.isRecord()) return false;
  for (const auto& [url, file] : saved.asRecord()->entries()) {
    // Checked before anything is replaced, so one bad entry leaves the present cache whole.
    if (!file.asBytes()) return false;
  }
  files_ = saved;
  // Pictures decoded from the former files may not match the restored ones.
  pictures_.clear();
  return true;
}

PictureRef ImagesCache::picture(const std::string& url) const {
  const auto found = pictures_.find(url);
  return found == pictures_.end() ? nullptr : found->second;
}

void ImagesCache::store(const std::string& url, PictureRef picture) {
  files_.set(url, Value::bytes(picture->bytes));
  pictures_[url] = std::move(picture);
}

void ImagesCache::forget(const std::string& url) {
  files_.erase(url);
  pictures_.erase(url);
}

void ImagesCache::requestSave() {
  if (saveTimer_) return;
  saveTimer_ = Platform::current().clock.setTimeout(CACHE_UPDATE_TIMEOUT, [this] {
    // The timer also marks a save as due, so it is cleared before the event, and later requests
    // can start a new one.
    saveTimer_.cancel();
    topLevelEventTarget().dispatchEvent(QuorvaneEvent(UPDATE, files_));
  });
}

}  // namespace qv
