#pragma once

#include "hosts/native/QtSurface.h"
#include "hosts/native/TextLayout.h"

namespace qv::native {

/// Text is laid out when it is first measured or painted, and again only for a width that breaks it differently.
class QtText final : public TextSurface, public QtSurface {
public:
  QtText();

  void setContent(const TextContent& content) override;
  Size measure(std::optional<double> width) override;
  std::string linkAt(Point point) override;

  const TextContent& content() const { return content_; }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
  QRectF contentExtent() const override;

  const TextLayout& layoutFor(std::optional<double> width) const;
  const TextLayout& shownLayout() const;

  TextContent content_;
  mutable std::optional<TextLayout> natural_;
  mutable std::optional<TextLayout> narrowed_;  ///< For `narrowedTo_`, which is less than the natural width.
  mutable double narrowedTo_ = 0;
};

}  // namespace qv::native
