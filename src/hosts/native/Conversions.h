/*
 * Converts texts, bytes, points, rectangles and colours between the core's types and Qt's, where
 * the texts and byte arrays made for Qt are copies that do not depend on their source.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string_view>

#include "core/Bytes.h"
#include "core/Color.h"
#include "core/Geometry.h"

namespace qv::native {

inline QString toQt(std::string_view text) {
  // The explicit size is needed because a view need not end in a zero.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray toQt(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

inline QPointF toQt(Point point) {
  return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

inline QColor toQt(const Color& color) {
  // This leaves the colour opaque, so the alpha is set separately and held within 0 to 1.
  QColor result = QColor::fromRgb(color.rgb);
  result.setAlphaF(static_cast<float>(std::clamp(color.alpha, 0.0, 1.0)));
  return result;
}

inline Point fromQt(QPointF point) {
  return {point.x(), point.y()};
}

inline Bytes fromQt(const QByteArray& bytes) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  return {first, first + bytes.size()};
}

}  // namespace qv::native
