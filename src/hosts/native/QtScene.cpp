/*
 * Builds the scene with one clipped root surface of a fixed size, and makes the surfaces, texts
 * and fields that get hung below it. Input and focus are passed on to the view, while pictures are
 * decoded from a timer of the clock.
 */
#include "hosts/native/QtScene.h"

#include "hosts/native/Accessibility.h"
#include "hosts/native/Pictures.h"
#include "hosts/native/QtField.h"
#include "hosts/native/QtText.h"

namespace qv::native {
namespace {

Qt::CursorShape shapeOf(Cursor::Shape shape) {
  switch (shape) {
    case Cursor::Shape::Hand: return Qt::PointingHandCursor;
    case Cursor::Shape::Text: return Qt::IBeamCursor;
    case Cursor::Shape::Busy: return Qt::BusyCursor;
    case Cursor::Shape::Arrow: break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

QtScene::QtScene(Clock& clock) : clock_(clock), scene_(0, 0, SIZE.width, SIZE.height), view_(scene_) {
  installAccessibility();
  scene_.setItemIndexMethod(QGraphicsScene::NoIndex);  // Nothing is ever looked up by its place.
  scene_.setBackgroundBrush(Qt::black);
  scene_.addItem(&root_);
  root_.setBounds({0, 0, SIZE.width, SIZE.height});
  root_.setClipped(true);
}

std::unique_ptr<Surface> QtScene::makeSurface() {
  return std::make_unique<QtSurface>();
}

std::unique_ptr<TextSurface> QtScene::makeText() {
  return std::make_unique<QtText>();
}

std::unique_ptr<FieldSurface> QtScene::makeField() {
  return std::make_unique<QtField>();
}

Subscription QtScene::decodePicture(Bytes bytes, std::function<void(PictureRef)> done) {
  // The bytes are moved on into the decoder, so this closure can do its work only once.
  return clock_.setTimeout(0, [bytes = std::move(bytes), done = std::move(done)]() mutable {
    done(native::decodePicture(std::move(bytes)));
  });
}

void QtScene::setInputSink(InputSink* sink) {
  view_.setInputSink(sink);
}

void QtScene::focusField(FieldSurface* field) {
  // A null field stays null through the cast.
  view_.focusField(dynamic_cast<QtField*>(field));
}

void QtScene::setCursor(const Cursor& cursor) {
  if (!cursor.picture) return view_.viewport()->setCursor(shapeOf(cursor.shape));
  const double ratio = view_.devicePixelRatio();
  const Size size = cursor.picture->size;
  // Drawn in device pixels: a 16 by 16 picture at a ratio of 2 becomes a raster of 32 by 32, which
  // the ratio set below shows at 16 by 16 again.
  QPixmap raster = rasterize(*cursor.picture, (QSizeF(size.width, size.height) * ratio).toSize());
  raster.setDevicePixelRatio(ratio);
  // With no hot spot given, Qt takes the centre of the picture.
  view_.viewport()->setCursor(QCursor(raster));
}

}  // namespace qv::native
