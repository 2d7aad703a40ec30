#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

#include "platform/Surface.h"

namespace qv::native {

/// Paints a surface and its children as one layer, at the device's resolution, with filters and opacity. Qt's own
/// opacity fades each item by itself, so that what is covered would show through.
class LayerEffect final : public QGraphicsEffect {
public:
  const Filters& filters() const { return filters_; }
  void setFilters(const Filters& filters);
  void setOpacity(double opacity);

  QRectF boundingRectFor(const QRectF& source) const override;

protected:
  void draw(QPainter* painter) override;

private:
  QPixmap applyFilters(const QPixmap& source);

  Filters filters_;
  double opacity_ = 1;
  double zoom_ = 1;  ///< Of the view that last drew it.
  QImage outline_;   ///< The layer's alpha channel. While that stays, a change of colours costs no new blur.
  QImage shadow_;
  QPixmap filtered_;
  qint64 filteredFrom_ = 0;  ///< The cache key of the layer that `filtered_` was made of.
};

}  // namespace qv::native
