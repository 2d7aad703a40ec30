/*
 * Shows text through up to two cached layouts: the natural one, without a width, and one for the
 * latest width that is narrower. Measuring, painting and finding links all draw on these, and new
 * content discards both.
 */
#include "hosts/native/QtText.h"

namespace qv::native {

QtText::QtText() {
  setHasContent();
}

void QtText::setContent(const TextContent& content) {
  if (content == content_) return;
  prepareGeometryChange();
  // The layouts hold pointers into `content_`, so they go before it is replaced.
  natural_.reset();
  narrowed_.reset();
  content_ = content;
  update();
}

Size QtText::measure(std::optional<double> width) {
  return layoutFor(width).size();
}

std::string QtText::linkAt(Point point) {
  return shownLayout().linkAt(point, size().width);
}

void QtText::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  QtSurface::paint(painter, option, widget);
  if (size().width > 0 || content_.flow == TextContent::Flow::Natural) shownLayout().paint(*painter, size().width);
}

QRectF QtText::contentExtent() const {
  const Size text = shownLayout().size();
  const double overhang = content_.format.size / 2;  // Of italics, accents and wide list markers.
  return QRectF(0, 0, std::max(text.width, size().width), text.height) + overhang * QMarginsF(1, 1, 1, 1);
}

const TextLayout& QtText::layoutFor(std::optional<double> width) const {
  if (!natural_) natural_.emplace(content_, std::nullopt);
  // With a natural width of 120, a width of 200 gets the natural layout and one of 80 a narrowed
  // one.
  if (!width || !(*width < natural_->size().width)) return *natural_;
  // Replaces the layout for the former width, so a reference returned earlier does not outlast a
  // call with another narrow width.
  if (!narrowed_ || narrowedTo_ != *width) narrowed_.emplace(content_, width);
  narrowedTo_ = *width;
  return *narrowed_;
}

const TextLayout& QtText::shownLayout() const {
  const bool bounded = content_.flow != TextContent::Flow::Natural && size().width > 0;
  return layoutFor(bounded ? std::optional(size().width) : std::nullopt);
}

}  // namespace qv::native
