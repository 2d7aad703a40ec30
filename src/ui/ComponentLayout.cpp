/*
 * Brings changed components up to date in steps: commitTree applies styles and properties, the
 * preferred sizes are measured from the content and remembered, and place hands bounds down the
 * tree and redraws. Invalidation goes the other way, climbing from the changed component and
 * setting flags that these steps clear. Children without a layout of their parent's own are placed
 * by their distances from its edges. The coordinate functions at the end allow for scrolling,
 * which shifts children but not overlays.
 */
#include <algorithm>
#include <cmath>

#include "ui/Component.h"
#include "ui/Stage.h"

// The deferred passes of a component, and the free layout.

namespace qv::ui {
namespace {

/// A scrolling container asks for a height with its bar and without it, after its own parent has asked once.
constexpr std::size_t REMEMBERED_HEIGHTS = 3;

// Turns infinity and NaN into 0, so that they reach neither the bounds nor the clamped sizes.
double finiteOrZero(double length) {
  return std::isfinite(length) ? length : 0;
}

/// Edges fall on whole pixels, so that lines stay sharp and neighbours meet.
Rect snapped(const Rect& rect) {
  const double x = std::round(finiteOrZero(rect.x));
  const double y = std::round(finiteOrZero(rect.y));
  // The right edge is rounded, not the width: x 10.4 and width 20.4 give 10 to 31, and a neighbour
  // that starts at 30.8 also begins at 31.
  return {x, y, std::max(0.0, std::round(finiteOrZero(rect.right())) - x),
          std::max(0.0, std::round(finiteOrZero(rect.bottom())) - y)};
}

using Distance = std::optional<double>;

// The centre wins over the start, and the start over the end. In a room of 100, a size of 31 is
// centred at 34, and an end distance of 10 puts it at 59.
double freeOffset(double room, double size, Distance start, Distance end, Distance center) {
  if (center) return std::floor((room - size) / 2) + *center;
  if (start) return *start;
  return end ? room - *end - size : 0;
}

double margins(Distance start, Distance end) {
  return start.value_or(0) + end.value_or(0);
}

}  // namespace

void Component::set(const Props& props) {
  if (props.name) setName(*props.name);
  if (props.style) setStyleName(*props.style);

  const Place before = place_;
  // A property that was not given leaves its field as it was, so successive calls add up.
  const auto take = [](auto& field, const auto& given) {
    if (given) field = *given;
  };
  take(place_.width, props.width);
  take(place_.height, props.height);
  take(place_.minWidth, props.minWidth);
  take(place_.minHeight, props.minHeight);
  take(place_.maxWidth, props.maxWidth);
  take(place_.maxHeight, props.maxHeight);
  take(place_.left, props.left);
  take(place_.right, props.right);
  take(place_.top, props.top);
  take(place_.bottom, props.bottom);
  take(place_.horizontalCenter, props.horizontalCenter);
  take(place_.verticalCenter, props.verticalCenter);
  if (place_ != before) invalidateSize();

  static constexpr const char* horizontal[] = {"left", "center", "right"};
  static constexpr const char* vertical[] = {"top", "middle", "bottom"};
  if (const auto& p = props.padding) setStyle("padding", Value::list({p->top, p->right, p->bottom, p->left}));
  if (props.gap) setStyle("gap", *props.gap);
  // The enumerators serve as indices, so both name tables must keep the order of their enums.
  if (props.align) setStyle("horizontalAlign", horizontal[static_cast<int>(*props.align)]);
  if (props.valign) setStyle("verticalAlign", vertical[static_cast<int>(*props.valign)]);
  if (props.present) setPresent(*props.present);
}

// Invalidation

void Component::invalidateProperties() {
  needsCommit_ = true;
  notePendingCommit();
}

void Component::notePendingCommit() {
  // The mark goes all the way up, because commitTree turns back at a component without it and
  // would never reach this one.
  for (auto* each = this; each; each = each->parent_) each->treeNeedsCommit_ = true;
  if (onStage_) Stage::requestValidation();
}

void Component::invalidateSize() {
  for (auto* each = this; each; each = each->parent_) {
    each->measuredWidth_.reset();
    each->measuredHeights_.clear();
    // The component's own measurements are dropped, but those of its ancestors do not count an
    // overlay or a component left out of the layout.
    if (each->isOverlay_ || !each->includeInLayout_) break;
  }
  invalidateDisplayList();
}

void Component::invalidateDisplayList() {
  // Ancestors are marked too, since place returns early from a component that is neither marked
  // nor resized.
  for (auto* each = this; each; each = each->parent_) {
    each->needsLayout_ = true;
    if (!each->visible_ && !each->includeInLayout_) return;  // It is laid out when it comes back.
  }
  if (onStage_) Stage::requestValidation();
}

void Component::validateNow() {
  // Only this component and what lies inside it are committed here, whereas the layout is the
  // stage's.
  commitTree();
  if (onStage_) Stage::current().layOut();
}

// The property pass

void Component::commitTree() {
  // Each flag is cleared before its work is done, so an invalidation made during that work is
  // kept.
  if (!std::exchange(treeNeedsCommit_, false)) return;
  if (std::exchange(needsRestyle_, false)) {
    updateEffects();
    styleChanged();
  }
  // Follows styleChanged, so properties invalidated there are committed in this same pass. The
  // children come after both and receive what their parent has just set on them.
  if (std::exchange(needsCommit_, false)) commitProperties();
  for (auto* node : childrenAndOverlays()) node->commitTree();
}

// Measuring

double Component::clampWidth(double width) const {
  // The minimum wins over a smaller maximum: with 50 and 30, the result is 50.
  return std::max(place_.minWidth, std::min(finiteOrZero(width), place_.maxWidth));
}

double Component::clampHeight(double height) const {
  return std::max(place_.minHeight, std::min(finiteOrZero(height), place_.maxHeight));
}

double Component::preferredWidth() {
  // Comes before the cache is read, because a commit may change the content and drop the
  // remembered measurement.
  commitTree();
  if (const Length wanted = wantedWidth(); wanted.isPixels()) return clampWidth(wanted.value);
  // A percentage also ends up here and is measured by content, as there is no room to take it of.
  if (!measuredWidth_) measuredWidth_ = std::ceil(measureWidth());
  return clampWidth(*measuredWidth_);
}

double Component::preferredHeight(double width) {
  commitTree();
  if (const Length wanted = wantedHeight(); wanted.isPixels()) return clampHeight(wanted.value);
  // Content such as wrapped text may need another height at another width, so a result serves only
  // the exact width it was measured for.
  for (const Size& known : measuredHeights_) {
    if (known.width == width) return clampHeight(known.height);
  }
  const double height = std::ceil(measureHeight(width));
  if (measuredHeights_.size() == REMEMBERED_HEIGHTS) measuredHeights_.erase(measuredHeights_.begin());
  measuredHeights_.push_back({width, height});
  return clampHeight(height);
}

double Component::widthIn(double room) {
  const Length wanted = wantedWidth();
  return wanted.isPercent() ? clampWidth(std::floor(room * wanted.value / 100)) : preferredWidth();
}

double Component::heightIn(double room, double width) {
  const Length wanted = wantedHeight();
  return wanted.isPercent() ? clampHeight(std::floor(room * wanted.value / 100)) : preferredHeight(width);
}

double Component::freeWidth(double room) {
  room -= margins(place_.left, place_.right);
  // Distances from both sides stretch the component, whatever width was asked for: a room of 300
  // with 10 on the left and 20 on the right gives 270.
  return place_.left && place_.right ? clampWidth(room) : widthIn(room);
}

double Component::measureWidth() {
  double widest = 0;
  for (auto* child : laidOutChildren()) {
    widest = std::max(widest, child->preferredWidth() + margins(child->place_.left, child->place_.right));
  }
  return widest + style().padding.horizontal();
}

double Component::measureHeight(double width) {
  const Insets padding = style().padding;
  double tallest = 0;
  for (auto* child : laidOutChildren()) {
    // Uses the same freeWidth as placeFreely, so that the height is measured for the width the
    // child will get.
    const double height = child->preferredHeight(child->freeWidth(width - padding.horizontal()));
    tallest = std::max(tallest, height + margins(child->place_.top, child->place_.bottom));
  }
  return tallest + padding.vertical();
}

// Layout

Rect Component::contentArea() const {
  const Insets padding = style().padding;
  return {padding.left, padding.top, std::max(0.0, bounds_.width - padding.horizontal()),
          std::max(0.0, bounds_.height - padding.vertical())};
}

std::vector<Component*> Component::laidOutChildren() const {
  auto laidOut = children();
  std::erase_if(laidOut, [](const Component* child) { return !child->includeInLayout_; });
  return laidOut;
}

void Component::layoutChildren() {
  const Rect area = contentArea();
  for (auto* child : laidOutChildren()) placeFreely(*child, area);
}

void Component::placeFreely(Component& child, const Rect& area) {
  const Place& p = child.place_;
  // The width is settled first, because the height may depend on it.
  const double width = child.freeWidth(area.width);
  const double room = area.height - margins(p.top, p.bottom);
  const double height = p.top && p.bottom ? child.clampHeight(room) : child.heightIn(room, width);
  child.place({area.x + freeOffset(area.width, width, p.left, p.right, p.horizontalCenter),
               area.y + freeOffset(area.height, height, p.top, p.bottom, p.verticalCenter), width, height});
}

void Component::place(const Rect& bounds) {
  const Rect before = std::exchange(bounds_, snapped(bounds));
  if (bounds_ != before) updateSurfaceBounds();
  const bool resized = bounds_.size() != before.size();
  // Must precede the test of needsLayout_, which a commit may set.
  commitTree();
  // A component that only moved is finished once its surface has its new bounds, as its children
  // are placed relative to it.
  if (!std::exchange(needsLayout_, false) && !resized) return;

  layoutChildren();
  for (auto* node : childrenAndOverlays()) {
    const bool floats = node->isOverlay_ || !node->includeInLayout_;
    // layoutChildren passes over these nodes, so they are placed here if visible: overlays over
    // the whole bounds, the others within the padding.
    if (floats && node->visible_) {
      placeFreely(*node, node->isOverlay_ ? Rect{0, 0, bounds_.width, bounds_.height} : contentArea());
    }
  }

  Drawing drawing;
  style().paintBackground(drawing, bounds_.size());
  draw(drawing);
  // The surface is given a drawing only when it differs from the last one.
  if (drawing != drawing_) {
    drawing_ = std::move(drawing);
    surface_->setDrawing(drawing_);
  }
  updateAccessible();
  // Raised last, so that listeners find the children placed and the drawing up to date.
  if (resized) raise(UiEvent::RESIZE);
}

// Coordinates

void Component::setScrollOffset(Point offset) {
  offset = {std::round(offset.x), std::round(offset.y)};
  if (std::exchange(scrollOffset_, offset) == offset) return;
  // Scrolling moves only the children's surfaces and needs no new layout.
  for (auto* child : children()) child->updateSurfaceBounds();
}

Point Component::originInParent() const {
  // A child at y 100 under a scroll offset of 30 appears at 70. An overlay stays where its bounds
  // put it.
  return parent_ && !isOverlay_ ? bounds_.origin() - parent_->scrollOffset_ : bounds_.origin();
}

void Component::updateSurfaceBounds() {
  const Point origin = originInParent();
  surface_->setBounds({origin.x, origin.y, bounds_.width, bounds_.height});
}

Point Component::localToStage(Point local) const {
  for (const auto* each = this; each; each = each->parent_) local = local + each->originInParent();
  return local;
}

Rect Component::stageBounds() const {
  const Point origin = localToStage({});
  return {origin.x, origin.y, bounds_.width, bounds_.height};
}

}  // namespace qv::ui
