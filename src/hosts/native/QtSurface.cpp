/*
 * Maps a platform surface onto a graphics item: bounds, stacking, clipping, drawing and effects.
 * Qt lets an item delete its children, so children are detached wherever a surface lets go of
 * them. Partial opacity and filters share one layer effect, which is present only while one of
 * them needs it.
 */
#include "hosts/native/QtSurface.h"

#include <QAccessible>
#include <QGraphicsScene>

#include "hosts/native/Accessibility.h"
#include "hosts/native/LayerEffect.h"
#include "hosts/native/Painting.h"

namespace qv::native {
namespace {

// In a scene, clearing the parent alone would leave the item there as a top-level one, still
// drawn. removeItem() takes it out of both.
void detach(QGraphicsItem& item) {
  if (item.scene()) {
    item.scene()->removeItem(&item);
  } else {
    item.setParentItem(nullptr);
  }
}

}  // namespace

QtSurface::QtSurface() {
  setFlag(ItemHasNoContents);
  setAcceptedMouseButtons(Qt::NoButton);
}

QtSurface::~QtSurface() {
  // Must happen here, since the destructor of QGraphicsItem deletes the children that are left.
  for (QGraphicsItem* child : childItems()) detach(*child);
  if (accessibleId) QAccessible::deleteAccessibleInterface(accessibleId);
}

void QtSurface::setBounds(const Rect& bounds) {
  setPos(bounds.x, bounds.y);
  if (bounds.size() == size_) return;
  // The scene has to hear of the change while boundingRect() still gives the old extent.
  prepareGeometryChange();
  size_ = bounds.size();
  resized();
}

void QtSurface::setVisible(bool visible) {
  QGraphicsItem::setVisible(visible);
}

void QtSurface::setOpacity(double opacity) {
  if (std::exchange(opacity_, opacity) == opacity) return;
  // The item itself is only shown or hidden. At 0.5 it stays at 1 and the effect applies the 0.5
  // to the surface and its children as one picture.
  QGraphicsItem::setOpacity(opacity > 0 ? 1 : 0);
  const auto* layer = static_cast<LayerEffect*>(graphicsEffect());
  // The filters are kept in the effect alone. It exists whenever they differ from the default, so
  // no effect means default filters.
  updateLayer(layer ? layer->filters() : Filters{});
}

void QtSurface::setClipped(bool clipped) {
  prepareGeometryChange();
  setFlag(ItemClipsToShape, clipped);
  setFlag(ItemClipsChildrenToShape, clipped);
}

void QtSurface::setFilters(const Filters& filters) {
  updateLayer(filters);
}

void QtSurface::updateLayer(const Filters& filters) {
  const bool translucent = opacity_ > 0 && opacity_ < 1;
  if (!translucent && filters == Filters{}) return setGraphicsEffect(nullptr);

  if (!graphicsEffect()) setGraphicsEffect(new LayerEffect);
  auto& layer = static_cast<LayerEffect&>(*graphicsEffect());
  layer.setFilters(filters);
  layer.setOpacity(opacity_);
}

void QtSurface::setDrawing(const Drawing& drawing) {
  if (drawing == drawing_) return;
  prepareGeometryChange();
  drawing_ = drawing;
  drawingExtent_ = extentOf(drawing);
  setFlag(ItemHasNoContents, drawing.empty() && !hasContent_);
  update();
}

void QtSurface::setHasContent() {
  hasContent_ = true;
  setFlag(ItemHasNoContents, false);
}

void QtSurface::setAccessible(const Accessible& accessible) {
  // Only a change from unfocused to focused is announced, not a repeated update.
  if (!std::exchange(accessible_, accessible).focused && accessible.focused) announceFocus(*this);
}

void QtSurface::insertChild(Surface& child, Surface* before) {
  auto& item = dynamic_cast<QtSurface&>(child);
  item.setParentItem(this);
  // stackBefore() works among siblings, so the parent is set first.
  if (before) item.stackBefore(dynamic_cast<QtSurface*>(before));
}

void QtSurface::removeChild(Surface& child) {
  detach(dynamic_cast<QtSurface&>(child));
}

QRectF QtSurface::boundingRect() const {
  // Qt clips to shape(), which by default follows this rectangle, so a clipped surface must report
  // its bounds and not the extent of its drawing.
  if (flags() & ItemClipsChildrenToShape) return {0, 0, size_.width, size_.height};
  return drawingExtent_ | contentExtent();
}

void QtSurface::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  paintDrawing(*painter, drawing_);
}

}  // namespace qv::native
