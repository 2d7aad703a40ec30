/*
 * Keeps a tree of components in step with a matching tree of platform surfaces, and resolves
 * styles, routes events and finds pointer targets over it. Children and overlays share nodes_,
 * children first, with childCount_ as the border between them. Visibility, clipping and opacity
 * reach the surface at once, while changes to style, size or content mark the component and its
 * ancestors for the later passes. Being on the stage spreads from parent to child, and it decides
 * whether a change asks the stage for validation.
 */
#include "ui/Component.h"

#include <algorithm>
#include <cassert>

#include "core/Strings.h"
#include "ui/Stage.h"

// The tree, the look and the input of a component; its measuring and layout are in ComponentLayout.cpp.

namespace qv::ui {

Component::Component() : surface_(Platform::current().scene.makeSurface()) {}

Component::~Component() {
  kept_.clear();  // Before any other member goes: what ends here may still touch the component, as a scroller does.
}

// The tree

void Component::adopt(std::unique_ptr<Component> child, std::size_t index, bool asOverlay) {
  assert(!child->parent_);
  // The limit is the old child count, so a child never lands among the overlays: with 3 children
  // and an overlay, index 9 becomes 3. An overlay keeps its index and is not counted.
  if (!asOverlay) index = std::min(index, childCount_++);
  Component& added = *child;
  added.parent_ = this;
  added.isOverlay_ = asOverlay;
  // This comes before the insertion into nodes_, while nodes_[index] is still the node that will
  // lie just above the new one.
  surface_->insertChild(*added.surface_, index < nodes_.size() ? nodes_[index]->surface_.get() : nullptr);
  nodes_.insert(nodes_.begin() + index, std::move(child));

  added.invalidateStyle();
  // invalidateStyle returns early for a style not yet resolved, so the new ancestors must be told
  // separately that a commit is waiting below them.
  added.notePendingCommit();
  added.invalidateSize();
  added.updateSurfaceBounds();
  if (!onStage_) return;
  Stage::requestValidation();
  // Comes last, so that ADDED_TO_STAGE listeners find the component linked to its parent and
  // marked for layout.
  added.setOnStage(true);
}

std::unique_ptr<Component> Component::takeChild(Component& child) {
  assert(child.parent_ == this);
  const auto position = nodes_.begin() + indexOf(child);
  auto taken = std::move(*position);
  nodes_.erase(position);
  surface_->removeChild(*child.surface_);
  // Cleared before setOnStage, so REMOVED_FROM_STAGE listeners already see a component without a
  // parent.
  child.parent_ = nullptr;
  // An overlay has no part in its parent's measured size, so taking it out leaves the measurements
  // valid.
  if (child.isOverlay_) {
    invalidateDisplayList();
  } else {
    --childCount_;
    invalidateSize();
  }
  child.setOnStage(false);
  return taken;
}

void Component::removeChild(Component& child) {
  if (child.parent_ == this) Stage::current().retire(takeChild(child));
}

void Component::removeAllChildren() {
  // Overlays stay; only the children go.
  for (auto* child : children()) removeChild(*child);
}

// The index counts positions after the child has been taken out: in A, B, C, moving A to 2 gives
// B, C, A. The component passed must be a child, not an overlay, or the order of nodes_ breaks.
void Component::setChildIndex(Component& child, std::size_t index) {
  index = std::min(index, childCount_ - 1);
  const auto from = indexOf(child);
  if (from == index) return;
  auto moved = std::move(nodes_[from]);
  nodes_.erase(nodes_.begin() + from);
  surface_->removeChild(*child.surface_);
  surface_->insertChild(*child.surface_, index < nodes_.size() ? nodes_[index]->surface_.get() : nullptr);
  nodes_.insert(nodes_.begin() + index, std::move(moved));
  invalidateDisplayList();
}

std::vector<Component*> Component::firstNodes(std::size_t count) const {
  std::vector<Component*> nodes(count);
  for (std::size_t i = 0; i < count; ++i) nodes[i] = nodes_[i].get();
  return nodes;
}

std::size_t Component::indexOf(const Component& node) const {
  return std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& each) { return each.get() == &node; }) -
         nodes_.begin();
}

Component* Component::childNamed(std::string_view name) const {
  for (auto* child : children()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

bool Component::contains(const Component* other) const {
  while (other && other != this) other = other->parent_;
  return other != nullptr;
}

void Component::setOnStage(bool onStage) {
  if (onStage_ == onStage) return;
  onStage_ = onStage;
  for (auto* node : childrenAndOverlays()) {
    // The loop runs over a copy, and a listener called for an earlier node may have moved this one
    // elsewhere. Descendants are told before the component itself.
    if (node->parent_ == this) node->setOnStage(onStage_);
  }
  if (onStage && !creationComplete_) Stage::current().completeAfterLayout(*this);
  raise(onStage ? UiEvent::ADDED_TO_STAGE : UiEvent::REMOVED_FROM_STAGE);
}

void Component::dropSubscriptions() {
  kept_.clear();
  for (auto* node : childrenAndOverlays()) node->dropSubscriptions();
}

void Component::setName(std::string name) {
  name_ = std::move(name);
  updateAccessible();
}

// Events

bool Component::dispatchBubbling(BubblingEvent& event) {
  event.target = this;
  // The path is fixed before the first listener runs, so changes to the tree do not redirect the
  // event. Weak entries let the loops pass over components destroyed on the way.
  std::vector<Weak<Component>> path;
  for (auto* each = this; each; each = each->parent_) path.emplace_back(each);

  for (auto each = path.rbegin(); each != path.rend() && !event.isStopped(); ++each) {
    if (*each) (*each)->deliver(event, true);
  }
  for (auto each = path.begin(); each != path.end() && !event.isStopped(); ++each) {
    if (*each) (*each)->deliver(event, false);
  }
  return !event.isDefaultPrevented();
}

void Component::click() {
  PointerEvent event(PointerEvent::CLICK, stageBounds().center());
  event.byKeyboard = true;
  dispatchBubbling(event);
}

// Look

void Component::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  surface_->setVisible(visible);
  if (parent_) parent_->invalidateDisplayList();
  if (creationComplete_) raise(visible ? UiEvent::SHOW : UiEvent::HIDE);
}

void Component::setPresent(bool present) {
  // The parent is invalidated directly, because invalidateSize on a component that is left out
  // would stop before reaching it.
  if (std::exchange(includeInLayout_, present) != present && parent_) parent_->invalidateSize();
  setVisible(present);
}

bool Component::isShowing() const {
  return onStage_ && visible_ && (!parent_ || parent_->isShowing());
}

void Component::setAlpha(double alpha) {
  if (std::exchange(alpha_, alpha) != alpha) updateEffects();
}

void Component::setFilters(const Filters& filters) {
  if (std::exchange(filters_, filters) != filters) updateEffects();
}

void Component::updateEffects() {
  Filters filters = filters_;
  // A shadow set by code wins over the skin's. Opacities multiply: an alpha of 0.5 over a style
  // opacity of 0.8 gives 0.4.
  if (!filters.shadow) filters.shadow = style().shadow;
  surface_->setFilters(filters);
  surface_->setOpacity(alpha_ * style().opacity);
}

void Component::setClipped(bool clipped) {
  if (std::exchange(clipped_, clipped) != clipped) surface_->setClipped(clipped);
}

// Collects the matching rules from the general to the particular, with the component's own
// properties last, and caches the result. The reference returned holds until invalidateStyle
// resets the cache.
const Style& Component::style() const {
  if (style_) return *style_;

  const auto& sheet = Stage::current().styleSheet();
  std::vector<Value> rules;
  styledStates_ = 0;
  const auto collect = [&](std::string_view selector) {
    for (const auto& rule : sheet.rules(selector)) {
      // Noted for rules that do not match now as well, since entering one of their states could
      // make them match. setState skips the restyle for other states.
      styledStates_ |= rule.states;
      if ((rule.states & states_) == rule.states) rules.push_back(rule.properties);
    }
  };
  collect("*");
  if (!styleType_.empty()) collect(styleType_);
  if (!styleName_.empty()) {
    for (const auto& name : split(styleName_, " ")) collect("." + name);
  }
  if (ownStyle_.isRecord()) rules.push_back(ownStyle_);
  // Asking for the parent's style resolves that first, which is what lets invalidateStyle stop at
  // an unresolved component.
  return style_.emplace(sheet, std::move(rules), parent_ ? parent_->style().text : TextFormat{});
}

void Component::invalidateStyle() {
  // A style is resolved only after its parent's, so all that lies below an unresolved one is unresolved too.
  if (!style_) return;
  style_.reset();
  needsRestyle_ = true;
  notePendingCommit();
  invalidateSize();
  for (const auto& node : nodes_) node->invalidateStyle();
}

void Component::setStyleType(std::string_view type) {
  styleType_ = type;
  invalidateStyle();
}

void Component::setStyleName(std::string names) {
  if (styleName_ == names) return;
  styleName_ = std::move(names);
  invalidateStyle();
}

void Component::setStyle(std::string_view property, Value value) {
  if (ownStyle_[property] == value) return;
  if (!ownStyle_.isRecord()) ownStyle_ = Value::record();
  ownStyle_.erase(property);
  // The old entry is gone by now, so an undefined value simply leaves the property to the skin.
  if (!value.isUndefined()) ownStyle_.set(property, std::move(value));
  invalidateStyle();
}

void Component::setState(State state, bool in) {
  if (isIn(state) == in) return;
  // Flipping the bit is enough, since the state is known to differ from what is wanted.
  states_ ^= state;
  if (styledStates_ & state) invalidateStyle();
  // These three are reported by updateAccessible, which runs during layout, so they need a pass
  // even when no style rule depends on them.
  if (state & (Selected | Disabled | Focused)) invalidateDisplayList();
}

// Input

bool Component::isUsable() const {
  return onStage_ && visible_ && enabled() && (!parent_ || parent_->isUsable());
}

Component* Component::hitTest(Point local) {
  if (!visible_ || hitMode_ == HitMode::None) return nullptr;
  const bool inside = Rect{0, 0, bounds_.width, bounds_.height}.contains(local);
  // Without clipping, the search goes on outside the bounds, because children may reach beyond
  // them.
  if (hitMode_ == HitMode::Whole || (clipped_ && !inside)) return inside ? this : nullptr;

  // Runs from the last node to the first, so overlays are tried before children and the topmost
  // match wins.
  for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
    if (auto* hit = (*node)->hitTest(local - (*node)->originInParent())) return hit;
  }
  const bool solid = hitMode_ == HitMode::Area || buttonMode_ || !drawing_.empty() || !toolTip_.empty();
  return inside && solid ? this : nullptr;
}

void Component::setButtonMode(bool on) {
  if (buttonMode_ == on) return;
  buttonMode_ = focusable_ = on;
  setCursor(on ? std::optional(Cursor{Cursor::Shape::Hand}) : std::nullopt);
  if (role_ == Role::None) setRole(Role::Button);
}

void Component::setFocus() {
  Stage::current().focus().moveTo(this);
}

void Component::makeModal() {
  Stage::current().focus().addModal(*this);
}

void Component::scrollIntoView() {
  // The positions used below come from the last layout, so pending changes must be laid out first.
  validateNow();
  for (auto* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    // Worked out afresh for each ancestor, as the reveal of an inner one may have scrolled the
    // component to another place.
    const Point origin = ancestor->stageToLocal(localToStage({}));
    ancestor->reveal({origin.x, origin.y, bounds_.width, bounds_.height});
  }
}

void Component::setToolTip(std::string text) {
  toolTip_ = std::move(text);
  invalidateDisplayList();
}

void Component::setErrorString(std::string text) {
  errorString_ = std::move(text);
  setState(Invalid, !errorString_.empty());
  invalidateDisplayList();
}

void Component::setRole(Role role) {
  role_ = role;
  invalidateDisplayList();
}

void Component::setAccessibleName(std::string name) {
  accessibleName_ = std::move(name);
  invalidateDisplayList();
}

std::string Component::spokenText() const {
  std::string text = ownText();
  for (const auto* child : children()) {
    if (child->visible_) text = trim(text + " " + child->spokenText());
  }
  return text;
}

void Component::updateAccessible() {
  if (role_ == Role::None && name_.empty()) return;
  // A button around the label "Save" is announced as "Save". A list or dialog would read out its
  // whole content, so it takes only its given name, or else the tool tip.
  const bool namedByContent = role_ != Role::None && role_ != Role::List && role_ != Role::Dialog;
  std::string spoken = accessibleName_.empty() && namedByContent ? spokenText() : accessibleName_;
  surface_->setAccessible(
      {role_, spoken.empty() ? toolTip_ : spoken, name_, isIn(Selected), !enabled(), isIn(Focused)});
}

}  // namespace qv::ui
