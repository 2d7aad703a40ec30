#pragma once

#include <QPixmap>

#include "platform/Drawing.h"

namespace qv::native {

/// The picture in an SVG, PNG, JPEG or GIF file; null for anything else, and for one that is too large or unsafe.
PictureRef decodePicture(Bytes bytes);

/// The picture stretched to `pixels`, or to less where that is huge. The last few sizes are kept with the picture.
QPixmap rasterize(const Picture& picture, QSize pixels);

}  // namespace qv::native
