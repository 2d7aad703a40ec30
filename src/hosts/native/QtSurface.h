#pragma once

#include <QGraphicsItem>

#include "platform/Surface.h"

namespace qv::native {

/// A surface as an item of the graphics scene. Unlike other items, it does not own its children.
class QtSurface : public virtual Surface, public QGraphicsItem {
public:
  QtSurface();
  ~QtSurface() override;

  void setBounds(const Rect& bounds) override;
  void setVisible(bool visible) override;
  void setOpacity(double opacity) override;
  void setClipped(bool clipped) override;
  void setFilters(const Filters& filters) override;
  void setDrawing(const Drawing& drawing) override;
  void setAccessible(const Accessible& accessible) override;
  void insertChild(Surface& child, Surface* before) override;
  void removeChild(Surface& child) override;

  const Accessible& accessible() const { return accessible_; }
  Size size() const { return size_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  unsigned accessibleId = 0;  ///< Its node for assistive technology, made on demand and ended with it.

protected:
  /// What a leaf paints over the drawing may reach this far.
  virtual QRectF contentExtent() const { return {}; }
  virtual void resized() {}

  /// For a leaf that paints: an item with nothing to paint is skipped.
  void setHasContent();

private:
  void updateLayer(const Filters& filters);

  Size size_;
  Drawing drawing_;
  QRectF drawingExtent_;
  Accessible accessible_;
  double opacity_ = 1;
  bool hasContent_ = false;
};

}  // namespace qv::native
