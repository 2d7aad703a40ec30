#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "ui/PictureLoader.h"

namespace qv::ui {

Image::Image(PictureRef picture) : picture_(std::move(picture)) {
  setStyleType("Image");
}

Image::Image(const Observable<PictureRef>& picture) : Image() {
  bindPicture(picture);
}

PictureRef Image::picture() const {
  auto shown = picture_ ? picture_ : style().picture(broken_ ? "brokenImageSkin" : "source");
  return shown && shown->size.width > 0 && shown->size.height > 0 ? shown : nullptr;
}

void Image::setPicture(PictureRef picture) {
  source_.cancel();
  show(std::move(picture), false);
}

void Image::bindPicture(const Observable<PictureRef>& picture) {
  source_ = picture.bind([this](const PictureRef& current) { show(current, false); });
}

void Image::load(std::string_view address) {
  source_ = loadPicture(address, [this](PictureRef picture) { loaded(std::move(picture)); });
}

void Image::loaded(PictureRef picture) {
  const bool broken = !picture;
  show(std::move(picture), broken);
  if (broken) raise(FAILED);
}

void Image::show(PictureRef picture, bool broken) {
  if (picture_ == picture && broken_ == broken) return;
  picture_ = std::move(picture);
  broken_ = broken;
  invalidateSize();
}

void Image::setScaleContent(bool scale) {
  scaleContent_ = scale;
  invalidateSize();
}

double Image::measureWidth() {
  const Insets padding = style().padding;
  const auto shown = picture();
  if (!shown) return padding.horizontal();
  const Length height = wantedHeight();
  const double scale =
      scaleContent_ && height.isPixels() ? (height.value - padding.vertical()) / shown->size.height : 1;
  return shown->size.width * scale + padding.horizontal();
}

double Image::measureHeight(double width) {
  const Insets padding = style().padding;
  const auto shown = picture();
  if (!shown) return padding.vertical();
  const double scale = (width - padding.horizontal()) / shown->size.width;
  return std::round(shown->size.height * (scaleContent_ ? scale : std::min(1.0, scale))) + padding.vertical();
}

void Image::draw(Drawing& drawing) {
  const auto shown = picture();
  const Rect area = contentArea();
  if (!shown || area.width <= 0 || area.height <= 0) return;

  double scale = std::min(area.width / shown->size.width, area.height / shown->size.height);
  if (!scaleContent_) scale = std::min(1.0, scale);
  const Size size{std::round(shown->size.width * scale), std::round(shown->size.height * scale)};
  const Rect rect{area.x + alignedOffset(style().horizontalAlign, area.width, size.width),
                  area.y + alignedOffset(style().verticalAlign, area.height, size.height), size.width, size.height};
  drawing.emplace_back(PictureShape{rect, shown});
}

}  // namespace qv::ui
