#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/Observable.h"
#include "platform/Scene.h"
#include "ui/Events.h"
#include "ui/Props.h"
#include "ui/Style.h"

namespace qv::ui {

/// How a component meets the pointer.
enum class HitMode {
  Painted,  ///< Its children are targets; it is one itself only if it draws something or has a tool tip.
  Area,     ///< Its children are targets, and so is the rest of its area.
  Whole,    ///< It is one target, children included.
  None,     ///< The pointer passes through it and its children.
};

template <class T, class... Args>
std::unique_ptr<T> make(const Props& props, Args&&... args);

/// A node of the interface: it owns one surface and its children, and by default lays them out freely, by their
/// distances from its edges.
///
/// Setters only note what changed. Before the next frame the stage runs the property pass (styleChanged, then
/// commitProperties), measures widths and then the heights for those widths, and has components lay out and draw.
class Component : public EventDispatcher {
public:
  Component();
  ~Component() override;

  // The tree

  /// Makes a child, as `make` does, and appends it.
  template <class T, class... Args>
  T& add(const Props& props, Args&&... args) {
    return addChild(make<T>(props, std::forward<Args>(args)...));
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    return add<T>({}, std::forward<Args>(args)...);
  }
  /// Inserts `child` at `index`; without one, on top.
  template <class T>
  T& addChild(std::unique_ptr<T> child, std::optional<std::size_t> index = std::nullopt) {
    T& added = *child;
    adopt(std::move(child), index.value_or(childCount_), false);
    return added;
  }
  /// An overlay lies above the children and is not counted among them. It is laid out freely over the whole bounds,
  /// whatever the padding, and does not scroll.
  template <class T>
  T& addOverlay(std::unique_ptr<T> overlay) {
    T& added = *overlay;
    adopt(std::move(overlay), nodes_.size(), true);
    return added;
  }

  /// Takes a child or an overlay out of the tree now, and destroys it once no handler can still be running in it.
  void removeChild(Component& child);
  void removeAllChildren();
  /// Takes a child out of the tree for use elsewhere.
  std::unique_ptr<Component> takeChild(Component& child);
  void setChildIndex(Component& child, std::size_t index);

  Component* parent() const { return parent_; }
  std::size_t childCount() const { return childCount_; }
  Component& childAt(std::size_t index) const { return *nodes_[index]; }
  /// From bottom to top; a copy, so the tree may change while the caller goes through it.
  std::vector<Component*> children() const { return firstNodes(childCount_); }
  std::vector<Component*> childrenAndOverlays() const { return firstNodes(nodes_.size()); }
  Component* childNamed(std::string_view name) const;
  /// True for itself too.
  bool contains(const Component* other) const;
  /// This component or its nearest ancestor that is a T.
  template <class T>
  T* closest() {
    if (auto* match = dynamic_cast<T*>(this)) return match;
    return parent_ ? parent_->closest<T>() : nullptr;
  }

  bool isOnStage() const { return onStage_; }
  bool isCreationComplete() const { return creationComplete_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);

  // Listening

  /// Holds a subscription for as long as this component lives.
  void keep(Subscription subscription) { kept_.push_back(std::move(subscription)); }
  /// Listens to this component for as long as it lives; for itself and for its ancestors, which outlive it.
  template <class E, class Handler>
  void on(EventType<E> type, Handler handler, ListenOptions options = {}) {
    keep(addEventListener(type, std::move(handler), options));
  }
  /// Turns button mode on, and listens for clicks.
  template <class Handler>
  void onClick(Handler handler) {
    setButtonMode(true);
    on(PointerEvent::CLICK, std::move(handler));
  }
  /// Sends `event` down the tree to this component and back up. False when a listener prevented the default.
  bool dispatchBubbling(BubblingEvent& event);
  /// Clicks the component as Enter does.
  void click();

  // Size and place

  /// Takes over what `props` gives.
  void set(const Props& props);
  void setWidth(Length width) { set({.width = width}); }
  void setHeight(Length height) { set({.height = height}); }
  /// The position in a free-layout parent.
  void move(double x, double y) { set({.left = x, .top = y}); }

  /// In the parent's content, as of the last layout.
  const Rect& bounds() const { return bounds_; }
  /// The size given in pixels, or else that of the last layout.
  double width() const { return wantedWidth().isPixels() ? wantedWidth().value : bounds_.width; }
  double height() const { return wantedHeight().isPixels() ? wantedHeight().value : bounds_.height; }
  Point localToStage(Point local) const;
  Point stageToLocal(Point onStage) const { return onStage - localToStage({}); }
  Rect stageBounds() const;

  /// What was asked for: by the code, or else by the skin.
  Length wantedWidth() const { return place_.width.isAuto() ? style().width : place_.width; }
  Length wantedHeight() const { return place_.height.isAuto() ? style().height : place_.height; }
  /// The size given in pixels, or else what the content needs; within the minimum and the maximum.
  double preferredWidth();
  double preferredHeight(double width);
  /// As the preferred size, but a percentage is taken of `room`.
  double widthIn(double room);
  double heightIn(double room, double width);
  double clampWidth(double width) const;
  double clampHeight(double height) const;

  /// For a parent's layoutChildren: gives the component its bounds, and lays out what changed inside it.
  void place(const Rect& bounds);

  // Look

  /// A component that is only hidden keeps its room.
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  /// Shows and includes, or hides and leaves out.
  void setPresent(bool present);
  /// On the stage, and visible with all its ancestors.
  bool isShowing() const;

  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  const Filters& filters() const { return filters_; }
  void setFilters(const Filters& filters);
  bool clipped() const { return clipped_; }
  void setClipped(bool clipped);

  const Style& style() const;
  const std::string& styleName() const { return styleName_; }
  virtual void setStyleName(std::string names);
  /// Sets one property over the skin's; undefined hands it back to the skin.
  void setStyle(std::string_view property, Value value);
  bool isIn(State state) const { return states_ & state; }
  void setState(State state, bool in);

  // Input

  /// A disabled component and everything in it takes no input.
  bool enabled() const { return !isIn(Disabled); }
  virtual void setEnabled(bool enabled) { setState(Disabled, !enabled); }
  /// Showing, and enabled with all its ancestors.
  bool isUsable() const;

  void setHitMode(HitMode mode) { hitMode_ = mode; }
  /// The topmost component at a point of this one, or null.
  Component* hitTest(Point local);

  /// In button mode a component shows the hand, takes the focus, and is clicked by Enter and Space.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool on);
  /// Shown over this component, and over children that have none of their own.
  void setCursor(std::optional<Cursor> cursor) { cursor_ = std::move(cursor); }
  virtual std::optional<Cursor> cursorAt(Point /*local*/) { return cursor_; }

  bool focusable() const { return focusable_; }
  void setFocusable(bool focusable) { focusable_ = focusable; }
  virtual bool isTabStop() const { return focusable_; }
  /// False takes everything inside out of the Tab order.
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool reachable) { tabChildren_ = reachable; }
  virtual void setFocus();
  /// The editor that has the caret while this component has the focus.
  virtual FieldSurface* field() { return nullptr; }
  /// While a modal component is showing, the focus stays inside it.
  void makeModal();
  /// The button that Enter clicks while the focus is inside this component, and that a modal one focuses first.
  Component* defaultButton() const { return defaultButton_.get(); }
  void setDefaultButton(Component* button) { defaultButton_ = button; }
  /// Scrolls the ancestors until the component can be seen.
  void scrollIntoView();

  virtual std::string toolTip() const { return toolTip_; }
  void setToolTip(std::string text);
  /// While it is not empty, the component is in the state ":error" and the text is its tip. A row overrides both
  /// to stand for the control inside it.
  virtual const std::string& errorString() const { return errorString_; }
  virtual void setErrorString(std::string text);

  void setRole(Role role);
  /// Needed only where no label inside the component names it.
  void setAccessibleName(std::string name);

  // Deferred work

  void invalidateProperties();
  /// What the content needs has changed.
  void invalidateSize();
  /// The component must lay out and draw again, at the same size.
  void invalidateDisplayList();
  /// Does the pending property passes and layout at once.
  void validateNow();

protected:
  /// Runs once, after the constructor and before anybody else sees the component.
  virtual void createChildren() {}
  virtual void styleChanged() {}
  virtual void commitProperties() {}
  /// What the content needs, padding included.
  virtual double measureWidth();
  virtual double measureHeight(double width);
  virtual void layoutChildren();
  /// Appends the component's own shapes, which lie on its background and beneath its children.
  virtual void draw(Drawing& /*drawing*/) {}
  /// Scrolls so that `area`, in this component's coordinates, can be seen.
  virtual void reveal(const Rect& /*area*/) {}

  /// The type selector that the skin knows this kind of control by.
  void setStyleType(std::string_view type);
  Surface& surface() { return *surface_; }
  /// The bounds less the padding, in this component's coordinates.
  Rect contentArea() const;
  /// The children that take part in the layout.
  std::vector<Component*> laidOutChildren() const;
  /// Places a child by its distances from the edges of `area`.
  static void placeFreely(Component& child, const Rect& area);
  /// How far the children are shifted up and to the left.
  void setScrollOffset(Point offset);

private:
  friend class Stage;
  template <class T, class... Args>
  friend std::unique_ptr<T> make(const Props& props, Args&&... args);

  /// What the parent's layout goes by.
  struct Place {
    Length width, height;
    double minWidth = 0, maxWidth = std::numeric_limits<double>::infinity();
    double minHeight = 0, maxHeight = std::numeric_limits<double>::infinity();
    std::optional<double> left, right, top, bottom, horizontalCenter, verticalCenter;

    bool operator==(const Place&) const = default;
  };

  void adopt(std::unique_ptr<Component> child, std::size_t index, bool asOverlay);
  std::vector<Component*> firstNodes(std::size_t count) const;
  std::size_t indexOf(const Component& node) const;
  void setOnStage(bool onStage);
  void dropSubscriptions();
  void invalidateStyle();
  void notePendingCommit();
  void commitTree();
  double freeWidth(double room);
  Point originInParent() const;
  void updateSurfaceBounds();
  void updateEffects();
  void updateAccessible();
  std::string spokenText() const;
  /// The words that the component itself shows.
  virtual std::string ownText() const { return {}; }

  std::unique_ptr<Surface> surface_;
  Component* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> nodes_;  ///< The children, then the overlays.
  std::size_t childCount_ = 0;
  std::vector<Subscription> kept_;
  std::string name_;

  Place place_;
  Rect bounds_;
  Point scrollOffset_;
  std::optional<double> measuredWidth_;
  std::vector<Size> measuredHeights_;  ///< The last few, each with the width that it was measured for.

  std::string_view styleType_;
  std::string styleName_;
  Value ownStyle_;
  unsigned states_ = 0;
  mutable std::optional<Style> style_;  ///< Resolved on demand.
  mutable unsigned styledStates_ = 0;   ///< The states that make a difference to the style.
  Drawing drawing_;
  double alpha_ = 1;
  Filters filters_;

  HitMode hitMode_ = HitMode::Painted;
  std::optional<Cursor> cursor_;
  Weak<Component> defaultButton_;
  std::string toolTip_;
  std::string errorString_;
  Role role_ = Role::None;
  std::string accessibleName_;

  bool isOverlay_ = false;
  bool onStage_ = false;
  bool creationComplete_ = false;
  bool visible_ = true;
  bool includeInLayout_ = true;
  bool clipped_ = false;
  bool buttonMode_ = false;
  bool focusable_ = false;
  bool tabChildren_ = true;

  bool needsRestyle_ = true;
  bool needsCommit_ = true;
  bool treeNeedsCommit_ = true;  ///< This component or one inside it waits for the property pass.
  bool needsLayout_ = true;
};

/// Makes a component that has no parent yet: constructs it from `args`, creates its children, and applies `props`.
template <class T, class... Args>
std::unique_ptr<T> make(const Props& props, Args&&... args) {
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  Component& component = *made;
  component.createChildren();
  component.set(props);
  return made;
}

template <class T, class... Args>
std::unique_ptr<T> make(Args&&... args) {
  return make<T>({}, std::forward<Args>(args)...);
}

/// Room and nothing else.
class Spacer final : public Component {};

/// A horizontal line. Type selector: "Rule".
class Rule final : public Component {
public:
  Rule() {
    setStyleType("Rule");
    setWidth(FILL);
  }
};

}  // namespace qv::ui
