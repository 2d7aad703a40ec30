#pragma once

#include <QRectF>

#include "platform/Drawing.h"

class QPainter;

namespace qv::native {

/// Edges of rectangles and pictures fall on whole pixels of the device, so they are sharp at any scale.
void paintDrawing(QPainter& painter, const Drawing& drawing);

/// All that paintDrawing may touch.
QRectF extentOf(const Drawing& drawing);

}  // namespace qv::native
