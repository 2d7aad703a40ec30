/*
 * Decodes a picture's bytes into a bitmap or an SVG renderer and draws it at the sizes asked for.
 * The decoded form is stored on the Picture at first use, so decodePicture and rasterize share it.
 * It keeps a short list of rasters and drops the one least recently used.
 */
#include "hosts/native/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "hosts/native/Conversions.h"
#include "hosts/native/SvgCheck.h"

namespace qv::native {
namespace {

constexpr int MAX_SIDE = 4096;
constexpr std::size_t KEPT_SIZES = 8;

// A picture that failed to decode has an empty size and is refused here too.
bool isAcceptable(QSize size) {
  return !size.isEmpty() && size.width() <= MAX_SIDE && size.height() <= MAX_SIDE;
}

/// Null when the bytes do not begin like one of the three formats. Qt is never left to guess: it knows many more.
const char* bitmapFormat(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG")) return "png";
  if (bytes.startsWith("\xFF\xD8")) return "jpeg";
  if (bytes.startsWith("GIF8")) return "gif";
  return nullptr;
}

/// What is made of a picture's bytes.
class Decoded {
public:
  explicit Decoded(QByteArray bytes) {
    if (const char* format = bitmapFormat(bytes)) {
      QBuffer buffer(&bytes);
      QImageReader reader(&buffer, format);
      reader.setAutoDetectImageFormat(false);
      reader.setAutoTransform(true);
      // The size is checked before the pixels are read, so an oversized bitmap is never decoded.
      if (isAcceptable(reader.size())) bitmap_ = reader.read();
    } else if (isHarmlessSvg(bytes)) {
      vector_ = std::make_unique<QSvgRenderer>();
      vector_->setFramesPerSecond(0);  // An animated document would start a timer.
      vector_->load(bytes);
    }
  }

  QSize size() const { return vector_ ? vector_->defaultSize() : bitmap_.size(); }

  QPixmap at(QSize pixels) {
    auto kept = std::find_if(rasters_.begin(), rasters_.end(), [&](auto& raster) { return raster.size() == pixels; });
    if (kept == rasters_.end()) {
      if (rasters_.size() == KEPT_SIZES) rasters_.pop_back();
      kept = rasters_.insert(rasters_.end(), render(pixels));
    }
    // Moves the raster just used to the front: asking for C in A, B, C gives C, A, B.
    std::rotate(rasters_.begin(), kept, kept + 1);
    return rasters_.front();
  }

private:
  QPixmap render(QSize pixels) {
    if (!bitmap_.isNull()) {
      return QPixmap::fromImage(bitmap_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPixmap raster(pixels);
    // A new pixmap's content is undefined until it is filled.
    raster.fill(Qt::transparent);
    if (vector_) {
      QPainter painter(&raster);
      vector_->render(&painter, raster.rect());
    }
    return raster;
  }

  QImage bitmap_;
  std::unique_ptr<QSvgRenderer> vector_;
  std::vector<QPixmap> rasters_;  ///< The last used first.
};

Decoded& decoded(const Picture& picture) {
  if (!picture.decoded) picture.decoded = std::make_shared<Decoded>(toQt(picture.bytes));
  // The cast requires that nothing but a Decoded is ever stored in this field.
  return *static_cast<Decoded*>(picture.decoded.get());
}

}  // namespace

PictureRef decodePicture(Bytes bytes) {
  auto picture = std::make_shared<Picture>(Picture{.bytes = std::move(bytes)});
  const QSizeF size = decoded(*picture).size();
  if (!isAcceptable(size.toSize())) return nullptr;
  picture->size = {size.width(), size.height()};
  return picture;
}

QPixmap rasterize(const Picture& picture, QSize pixels) {
  // Each side is clamped on its own, so 6000 by 3000 becomes 4096 by 3000 and the caller must
  // stretch it back.
  return decoded(picture).at(pixels.expandedTo({1, 1}).boundedTo({MAX_SIDE, MAX_SIDE}));
}

}  // namespace qv::native
