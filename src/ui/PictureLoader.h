#pragma once

#include <functional>
#include <string_view>

#include "core/Subscription.h"
#include "platform/Drawing.h"

namespace qv::ui {

/// Downloads and decodes a picture. Calls back later, with null when the address may not be loaded, the download
/// fails, or the bytes are no image.
Subscription loadPicture(std::string_view address, std::function<void(PictureRef)> done);

}  // namespace qv::ui
