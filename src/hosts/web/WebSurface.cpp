/*
 * Forwards each operation on a surface to its twin in the script, with structured values
 * marshalled on the way. Little state is kept here: measuring and finding links are questions put
 * to the twin, and only the field listens for something coming back.
 */
#include "hosts/web/WebSurface.h"

#include "hosts/web/Marshal.h"

namespace qv::web {

// Releasing `twin_` would only drop a reference to the script's object, so the twin is told to
// detach.
WebSurface::~WebSurface() {
  twin_.call<void>("detach");
}

// Surface is a virtual base, which rules out a static_cast. The surface must be one that this host
// made.
val WebSurface::twinOf(Surface* surface) {
  return surface ? dynamic_cast<WebSurface*>(surface)->twin_ : val::null();
}

void WebSurface::setBounds(const Rect& bounds) {
  twin_.call<void>("setBounds", bounds.x, bounds.y, bounds.width, bounds.height);
}

void WebSurface::setVisible(bool visible) {
  twin_.call<void>("setVisible", visible);
}

void WebSurface::setOpacity(double opacity) {
  twin_.call<void>("setOpacity", opacity);
}

void WebSurface::setClipped(bool clipped) {
  twin_.call<void>("setClipped", clipped);
}

void WebSurface::setFilters(const Filters& filters) {
  twin_.call<void>("setFilters", marshal(filters));
}

void WebSurface::setDrawing(const Drawing& drawing) {
  twin_.call<void>("setDrawing", marshal(drawing));
}

void WebSurface::setAccessible(const Accessible& accessible) {
  twin_.call<void>("setAccessible", marshal(accessible));
}

void WebSurface::insertChild(Surface& child, Surface* before) {
  twin_.call<void>("insertChild", twinOf(&child), twinOf(before));
}

// Sends the same call as the destructor, so a child that is removed and then destroyed is detached
// twice, and the twin has to bear that.
void WebSurface::removeChild(Surface& child) {
  twinOf(&child).call<void>("detach");
}

void WebTextSurface::setContent(const TextContent& content) {
  twin_.call<void>("setContent", marshal(content));
}

// No width means no limit, which the script gets as Infinity.
Size WebTextSurface::measure(std::optional<double> width) {
  const val size = twin_.call<val>("measure", width.value_or(INFINITY));
  return {size["width"].as<double>(), size["height"].as<double>()};
}

std::string WebTextSurface::linkAt(Point point) {
  return twin_.call<std::string>("linkAt", point.x, point.y);
}

// Uses `twin_`, as the parameter has been moved from by then. The subscription belongs to the
// derived class, so it ends before the base destructor detaches the twin.
WebFieldSurface::WebFieldSurface(Browser& browser, val twin) : WebSurface(std::move(twin)) {
  edits_ = browser.listen(twin_, "onEdit", [this](const val& text) {
    // A copy: the listener may destroy the field.
    if (const auto listener = edited) listener(text.as<std::string>());
  });
}

void WebFieldSurface::setOptions(const FieldOptions& options) {
  twin_.call<void>("setOptions", marshal(options));
}

void WebFieldSurface::setText(const std::string& text) {
  twin_.call<void>("setText", text);
}

void WebFieldSurface::selectAll() {
  twin_.call<void>("selectAll");
}

}  // namespace qv::web
