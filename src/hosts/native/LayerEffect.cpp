/*
 * Draws a surface's layer with light adjustment, a drop shadow and opacity. Drawing first notes
 * the view's zoom, then fetches the layer in device pixels, filters it and paints it
 * untransformed. Two caches save work: the filtered layer is reused while the source pixmap keeps
 * its cache key, and the blurred shadow while the layer's alpha channel stays the same. Changing
 * the filters clears both, whereas opacity is applied at the final painting and leaves them alone.
 */
#include "hosts/native/LayerEffect.h"

#include <QPainter>
#include <cmath>

#include "hosts/native/Conversions.h"

namespace qv::native {
namespace {

/// Replaces each of `count` samples, `step` apart, by the mean of those within `radius`, which need not be whole.
void boxBlur(uchar* samples, int count, qsizetype step, double radius, std::vector<int>& scratch) {
  // The fraction of the radius becomes the weight, in 256ths, of one more sample at each end. For
  // radius 1.5 that is 128, and the total weight is 3 * 256 + 2 * 128 = 1024. A lone 255 then
  // turns into 32, 64, 64, 64, 32.
  const int whole = static_cast<int>(radius);
  const int edgeWeight = static_cast<int>((radius - whole) * 256);
  const int weight = (2 * whole + 1) * 256 + 2 * edgeWeight;

  // Works from a copy, since the results overwrite the samples. The whole + 1 zeros on each side
  // keep the window's reads in bounds and count as transparent.
  scratch.assign(count + 2 * whole + 2, 0);
  int* line = scratch.data() + whole + 1;
  for (int i = 0; i < count; ++i) line[i] = samples[i * step];

  int sum = 0;
  // Starts one sample short of the first window; the loop adds the missing one as it slides.
  for (int i = 0; i < whole; ++i) sum += line[i];
  for (int i = 0; i < count; ++i) {
    sum += line[i + whole] - line[i - whole - 1];
    const int edges = line[i - whole - 1] + line[i + whole + 1];
    samples[i * step] = static_cast<uchar>((sum * 256 + edges * edgeWeight + weight / 2) / weight);
  }
}

/// An alpha channel, blurred and in one colour. Three box blurs come close to a bell curve of that `deviation`.
QImage silhouette(QImage alpha, const QColor& color, double deviation) {
  // Chosen so that three boxes together have the variance of the curve. A squared deviation of 2
  // gives radius 1: three boxes, each 3 wide, add 2/3 apiece. Deviation 0 gives radius 0 and no
  // blur.
  const double radius = std::sqrt(deviation * deviation + 0.25) - 0.5;
  std::vector<int> scratch;
  for (int pass = 0; pass < 3 && radius > 0; ++pass) {
    for (int y = 0; y < alpha.height(); ++y) boxBlur(alpha.scanLine(y), alpha.width(), 1, radius, scratch);
    for (int x = 0; x < alpha.width(); ++x) {
      boxBlur(alpha.bits() + x, alpha.height(), alpha.bytesPerLine(), radius, scratch);
    }
  }

  QImage result = alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&result);
  // Fills with the colour but keeps the blurred alpha as the coverage.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(result.rect(), color);
  return result;
}

void adjustLight(QImage& layer, double brightness, double lightness) {
  uchar levels[256];
  for (int i = 0; i < 256; ++i) levels[i] = static_cast<uchar>(std::clamp(i * brightness + lightness, 0.0, 255.0));

  // The levels apply to colours that are not multiplied by alpha, and this format puts alpha in
  // the fourth byte, which the loop skips.
  layer.convertTo(QImage::Format_RGBA8888);
  for (uchar *pixel = layer.bits(), *end = pixel + layer.sizeInBytes(); pixel != end; pixel += 4) {
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = levels[pixel[channel]];
  }
  layer.convertTo(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void LayerEffect::setFilters(const Filters& filters) {
  if (filters == filters_) return;
  filters_ = filters;
  // Both caches depend on the filters as well as on the layer, so they are dropped even if the
  // layer stays the same.
  filteredFrom_ = 0;
  outline_ = {};
  updateBoundingRect();
  update();
}

void LayerEffect::setOpacity(double opacity) {
  if (std::exchange(opacity_, opacity) != opacity) update();
}

QRectF LayerEffect::boundingRectFor(const QRectF& source) const {
  if (!filters_.shadow) return source;
  // Qt asks in the panel's coordinates and in the view's alike, so the margin must do for the larger.
  const Shadow& shadow = *filters_.shadow;
  const double shift = std::max(std::abs(shadow.offset.x), std::abs(shadow.offset.y));
  // The blur deviates by half of `blur`, and three passes reach about three times that, hence 1.5.
  // Blur 10, offset 4 and zoom 2 give 2 * (15 + 4) + 1 = 39.
  const double reach = std::max(1.0, zoom_) * (1.5 * shadow.blur + shift) + 1;
  return source.adjusted(-reach, -reach, reach, reach);
}

QPixmap LayerEffect::applyFilters(const QPixmap& source) {
  QImage layer = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // With a ratio of 1 the painter below works in plain pixels, which is why the offset is scaled
  // by hand. The real ratio is put back at the end.
  layer.setDevicePixelRatio(1);
  if (filters_.brightness != 1 || filters_.lightness != 0) adjustLight(layer, filters_.brightness, filters_.lightness);
  if (const auto& shadow = filters_.shadow) {
    const double scale = zoom_ * source.devicePixelRatio();
    const QImage outline = layer.convertToFormat(QImage::Format_Alpha8);
    if (std::exchange(outline_, outline) != outline) {
      shadow_ = silhouette(outline, toQt(shadow->color), shadow->blur * scale / 2);
    }
    QPainter painter(&layer);
    // Paints the shadow beneath what the layer already holds.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(toQt(shadow->offset) * scale, shadow_);
  }
  layer.setDevicePixelRatio(source.devicePixelRatio());
  return QPixmap::fromImage(std::move(layer));
}

void LayerEffect::draw(QPainter* painter) {
  const double zoom = painter->worldTransform().m11();
  // Must come before the pixmap is fetched, because its padding follows from the bounding
  // rectangle, which depends on the zoom.
  if (std::exchange(zoom_, zoom) != zoom) updateBoundingRect();

  QPoint origin;
  QPixmap layer = sourcePixmap(Qt::DeviceCoordinates, &origin, PadToEffectiveBoundingRect);
  if (layer.isNull()) return;

  if (filters_ != Filters{}) {
    if (std::exchange(filteredFrom_, layer.cacheKey()) != layer.cacheKey()) filtered_ = applyFilters(layer);
    layer = filtered_;
  }

  painter->save();
  // The pixmap and its origin are already in device coordinates, so the view's transform must not
  // apply again.
  painter->setWorldTransform({});
  painter->setOpacity(opacity_);
  painter->drawPixmap(origin, layer);
  painter->restore();
}

}  // namespace qv::native
