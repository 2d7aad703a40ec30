/*
 * Chains the download and the decoding of a picture behind a single handle.
 */
#include "ui/PictureLoader.h"

#include "core/Address.h"
#include "platform/Platform.h"

namespace qv::ui {

Subscription loadPicture(std::string_view address, std::function<void(PictureRef)> done) {
  auto& platform = Platform::current();
  if (!isAddressAllowed(address, AddressUse::Load)) {
    // Even a refusal arrives through the clock, so the caller holds its handle before `done` runs.
    return platform.clock.setTimeout(0, [done = std::move(done)] { done(nullptr); });
  }

  struct Steps {
    Subscription download, decoding;
  };
  // Shared with the returned handle, whose end clears both steps and so cancels whichever is under
  // way.
  auto steps = std::make_shared<Steps>();
  auto decode = [&platform, &decoding = steps->decoding, done = std::move(done)](HttpResponse response) {
    if (!response.ok()) return done(nullptr);
    decoding = platform.scene.decodePicture(std::move(response.body), done);
  };
  steps->download = platform.http.send({.url = std::string(address)}, std::move(decode));
  return Subscription([steps] { *steps = {}; });
}

}  // namespace qv::ui
