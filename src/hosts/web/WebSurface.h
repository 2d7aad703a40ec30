#pragma once

#include "hosts/web/Browser.h"
#include "platform/Surface.h"

namespace qv::web {

/// A surface is the handle of its twin in js/Surface.js, which owns one positioned element.
class WebSurface : public virtual Surface {
public:
  explicit WebSurface(val twin) : twin_(std::move(twin)) {}
  ~WebSurface() override;

  /// Null for null.
  static val twinOf(Surface* surface);

  void setBounds(const Rect& bounds) override;
  void setVisible(bool visible) override;
  void setOpacity(double opacity) override;
  void setClipped(bool clipped) override;
  void setFilters(const Filters& filters) override;
  void setDrawing(const Drawing& drawing) override;
  void setAccessible(const Accessible& accessible) override;
  void insertChild(Surface& child, Surface* before) override;
  void removeChild(Surface& child) override;

protected:
  val twin_;
};

/// The handle of a js/TextSurface.js.
class WebTextSurface final : public WebSurface, public TextSurface {
public:
  using WebSurface::WebSurface;

  void setContent(const TextContent& content) override;
  Size measure(std::optional<double> width) override;
  std::string linkAt(Point point) override;
};

/// The handle of a js/FieldSurface.js.
class WebFieldSurface final : public WebSurface, public FieldSurface {
public:
  WebFieldSurface(Browser& browser, val twin);

  void setOptions(const FieldOptions& options) override;
  void setText(const std::string& text) override;
  void selectAll() override;

private:
  Subscription edits_;
};

}  // namespace qv::web
