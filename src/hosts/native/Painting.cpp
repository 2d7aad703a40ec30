/*
 * Paints a Drawing shape by shape and computes the area it covers, with std::visit choosing the
 * overload for each shape's type. Rectangles and pictures go through DevicePixels, which switches
 * the painter to device pixels while it lives, so their edges can be rounded to whole pixels.
 * Paths keep the painter's own coordinates and are not rounded.
 */
#include "hosts/native/Painting.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "hosts/native/Conversions.h"
#include "hosts/native/Pictures.h"

namespace qv::native {
namespace {

/// Lets the painter count in the device's pixels, for as long as it lives.
class DevicePixels {
public:
  explicit DevicePixels(QPainter& painter)
      : painter_(painter), world_(painter.worldTransform()), device_(painter.deviceTransform()) {
    // The device transform is the world transform followed by the rest, so this product is the
    // inverse of the rest and the two cancel out. With a world scale of 2 and a pixel ratio of
    // 1.5, device_ scales by 3 and the new world by 2/3, which times 1.5 gives 1.
    painter.setWorldTransform(device_.inverted() * world_);
  }
  ~DevicePixels() { painter_.setWorldTransform(world_); }

  // Takes the horizontal factor for both directions, which presumes uniform scaling without
  // rotation.
  double scale() const { return device_.m11(); }

  // Rounds edges, not sizes, so rectangles that share an edge still meet. At scale 1.5, x 1 and
  // width 1 give the edges 1.5 and 3, which become 2 and 3.
  QRectF snap(const Rect& rect) const {
    const QRectF exact = device_.mapRect(toQt(rect));
    const auto whole = [](double edge) { return std::floor(edge + 0.5); };
    return {QPointF(whole(exact.left()), whole(exact.top())), QPointF(whole(exact.right()), whole(exact.bottom()))};
  }

private:
  QPainter& painter_;
  QTransform world_;
  QTransform device_;
};

// An infinite or NaN edge makes the sum non-finite, so one test covers both.
bool isDrawable(const Rect& rect) {
  return rect.width > 0 && rect.height > 0 && std::isfinite(rect.right() + rect.bottom());
}

/// The outline of a rounded rectangle, `inset` inside it.
QPainterPath outline(const QRectF& outer, const Corners& radii, double inset) {
  const QRectF r = outer.adjusted(inset, inset, -inset, -inset);
  QPainterPath path;
  if (r.isEmpty()) return path;

  const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
  for (int i = 0; i < 4; ++i) {
    // The radius is capped at half the shorter outer side before the inset comes off: in a 20 by
    // 10 rectangle, radius 8 becomes 5, and an inset of 1 leaves a diameter of 8.
    const double diameter = 2 * (std::min({radii[i], outer.width() / 2, outer.height() / 2}) - inset);
    // Qt counts angles counter-clockwise from three o'clock; the corners start at 180, 90, 0 and
    // -90 and each sweeps 90 degrees clockwise.
    const double startAngle = 180 - 90 * i;
    if (diameter <= 0) {
      i == 0 ? path.moveTo(corners[i]) : path.lineTo(corners[i]);
      continue;
    }
    // The circle's box touches the rectangle's corner, so it shifts left for the right-hand
    // corners and up for the bottom ones.
    const QRectF circle(corners[i].x() - (i == 1 || i == 2 ? diameter : 0), corners[i].y() - (i >= 2 ? diameter : 0),
                        diameter, diameter);
    // Without this move, arcTo would first draw a line from the origin.
    if (i == 0) path.arcMoveTo(circle, startAngle);
    path.arcTo(circle, startAngle, -90);
  }
  path.closeSubpath();
  return path;
}

void paint(QPainter& painter, const RectShape& shape) {
  if (!isDrawable(shape.rect)) return;
  const DevicePixels pixels(painter);
  const QRectF rect = pixels.snap(shape.rect);
  Corners radii = shape.corners;
  for (double& radius : radii) radius *= pixels.scale();

  if (shape.fill && radii == Corners{}) {
    painter.fillRect(rect, toQt(*shape.fill));
  } else if (shape.fill) {
    painter.fillPath(outline(rect, radii, 0), toQt(*shape.fill));
  }
  if (shape.border && shape.border->width > 0) {
    // The default odd-even rule leaves the inner outline unpainted. A border too thick for the
    // rectangle has an empty inner outline and fills everything.
    QPainterPath ring = outline(rect, radii, 0);
    // Whole pixels, at least one: width 1 at scale 1.5 stays 1. The 0.01 keeps a product such as
    // 2.9999 from dropping to 2.
    ring.addPath(outline(rect, radii, std::max(1.0, std::floor(shape.border->width * pixels.scale() + 0.01))));
    painter.fillPath(ring, toQt(shape.border->color));
  }
}

QPolygonF polygonOf(const PathShape& shape) {
  QPolygonF polygon;
  for (Point point : shape.points) polygon << toQt(point);
  return polygon;
}

void paint(QPainter& painter, const PathShape& shape) {
  QPainterPath path;
  // Parts that overlap in the same direction stay filled, where the odd-even rule would leave
  // holes.
  path.setFillRule(Qt::WindingFill);
  path.addPolygon(polygonOf(shape));
  if (shape.fill) {
    // Closing also affects the stroke below: a filled shape is outlined all round, an unfilled one
    // stays open between its last and first point.
    path.closeSubpath();
    painter.fillPath(path, toQt(*shape.fill));
  }
  if (shape.stroke && shape.stroke->width > 0) {
    painter.strokePath(path,
                       QPen(toQt(shape.stroke->color), shape.stroke->width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  }
}

/// The four edges of the three bands into which two margins cut a length.
std::array<double, 4> bands(double start, double length, double before, double after) {
  // bands(10, 100, 8, 12) gives 10, 18, 98 and 110.
  return {start, start + std::round(before), start + length - std::round(after), start + length};
}

void paint(QPainter& painter, const PictureShape& shape) {
  if (!shape.picture || !isDrawable(shape.rect)) return;
  const DevicePixels pixels(painter);
  const QRectF target = pixels.snap(shape.rect);
  const Insets& slice = shape.slice;
  const Size own = shape.picture->size;

  if (slice == Insets{} || own.width <= 0 || own.height <= 0) {
    // The bound keeps the conversion to int in range; rasterize may cap the size further, and
    // drawing stretches the raster over the target.
    const QPixmap raster = rasterize(*shape.picture, target.size().boundedTo({1e5, 1e5}).toSize());
    return painter.drawPixmap(target, raster, raster.rect());
  }

  // One raster serves every size at this scale. The pieces meet on whole pixels, which leaves no seam.
  const double scale = pixels.scale();
  const QPixmap raster = rasterize(*shape.picture, (QSizeF(own.width, own.height) * scale).toSize());
  // Measured from the raster, since rounding and the size cap can make it differ from scale.
  const double sx = raster.width() / own.width;
  const double sy = raster.height() / own.height;
  // Shrinks margins that do not fit: 40 of margins in a width of 30 give 0.75. The smaller factor
  // serves both directions, so corners keep their proportions.
  const auto fit = [](double room, double margins) { return margins > room ? room / margins : 1; };
  const double kept =
      scale * std::min(fit(shape.rect.width, slice.horizontal()), fit(shape.rect.height, slice.vertical()));

  const auto fromX = bands(0, raster.width(), slice.left * sx, slice.right * sx);
  const auto fromY = bands(0, raster.height(), slice.top * sy, slice.bottom * sy);
  const auto toX = bands(target.x(), target.width(), slice.left * kept, slice.right * kept);
  const auto toY = bands(target.y(), target.height(), slice.top * kept, slice.bottom * kept);
  // Stretched bands are flat or nearly so, and repeating their pixels costs a fraction of smoothing them.
  const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, kept < scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF to(QPointF(toX[column], toY[row]), QPointF(toX[column + 1], toY[row + 1]));
      const QRectF from(QPointF(fromX[column], fromY[row]), QPointF(fromX[column + 1], fromY[row + 1]));
      // Rounding can use up a narrow middle band; the pixel beside it stands in.
      if (!to.isEmpty()) painter.drawPixmap(to, raster, QRectF(from.topLeft(), from.size().expandedTo({1, 1})));
    }
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
}

QRectF extentOf(const PathShape& shape) {
  // A stroke reaches half its width beyond the points, so the full width leaves room to spare.
  const double reach = shape.stroke ? shape.stroke->width : 0;
  return polygonOf(shape).boundingRect().adjusted(-reach, -reach, reach, reach);
}

template <class Shape>
QRectF extentOf(const Shape& shape) {
  // A null rectangle adds nothing to the union in extentOf(Drawing).
  return isDrawable(shape.rect) ? toQt(shape.rect) : QRectF();
}

}  // namespace

void paintDrawing(QPainter& painter, const Drawing& drawing) {
  for (const auto& shape : drawing) std::visit([&](const auto& each) { paint(painter, each); }, shape);
}

QRectF extentOf(const Drawing& drawing) {
  QRectF extent;
  for (const auto& shape : drawing) extent |= std::visit([](const auto& each) { return extentOf(each); }, shape);
  return extent;
}

}  // namespace qv::native
