#include "ui/FocusManager.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/Stage.h"

namespace qv::ui {
namespace {

/// Lies on the edge of its holder, with a lining that sets it off from a coloured face. A bare line of text, such as a
/// link or a check box, has no room for that, and gets the ring around it.
class FocusRing : public Component {
public:
  explicit FocusRing(const Component& holder) : isAround_(isBareLine(holder)) {
    setStyleType("FocusRing");
    setHitMode(HitMode::None);
    const double x = isAround_ ? -3 : 0;
    const double y = isAround_ ? -1 : 0;
    set({.left = x, .right = x, .top = y, .bottom = y});
  }

protected:
  void draw(Drawing& drawing) override {
    const double radius = std::max(style().number("cornerRadius"), parent()->style().number("cornerRadius"));
    const auto outline = [&](const char* property, double inset, double width) {
      const auto rgb = style().color(property);
      if (!rgb) return;
      drawing.emplace_back(RectShape{.rect = {inset, inset, bounds().width - 2 * inset, bounds().height - 2 * inset},
                                     .corners = allCorners(std::max(0.0, radius - inset)),
                                     .border = Stroke{{*rgb}, width}});
    };
    const double thickness = style().number("ringThickness");
    outline("ringColor", 0, thickness);
    if (!isAround_) outline("liningColor", thickness, 1);
  }

private:
  static bool isBareLine(const Component& holder) {
    constexpr double MAX_LINE_HEIGHT = 20;
    const Size size = holder.bounds().size();
    Drawing face;
    holder.style().paintBackground(face, size);
    const bool isLine = size.width > 2 * size.height && size.height <= MAX_LINE_HEIGHT;
    return face.empty() && !holder.clipped() && (isLine || dynamic_cast<const CheckBox*>(&holder));
  }

  bool isAround_;
};

/// The Tab stops below `component` in order, and `current` in its place even if it is none.
void collectTabStops(Component& component, const Component* current, std::vector<Component*>& stops) {
  if (!component.visible() || !component.enabled()) return;
  if (component.isTabStop() || &component == current) stops.push_back(&component);
  if (!component.tabChildren()) return;
  for (auto* child : component.children()) collectTabStops(*child, current, stops);
}

/// The positions that lead from the root to a component. The greater path is painted later.
std::vector<std::size_t> treePath(const Component& component) {
  if (!component.parent()) return {};
  auto path = treePath(*component.parent());
  const auto siblings = component.parent()->childrenAndOverlays();
  path.push_back(std::find(siblings.begin(), siblings.end(), &component) - siblings.begin());
  return path;
}

}  // namespace

void FocusManager::moveTo(Component* component) {
  if (focused_ == component) return;
  const Weak<Component> before = std::exchange(focused_, component);
  if (armed_) std::exchange(armed_, nullptr)->setState(Down, false);
  if (component && &scope() == &stage_.root()) {
    trail_.clear();
    for (auto* each = component; each; each = each->parent()) trail_.emplace_back(each);
  }
  stage_.scene().focusField(component ? component->field() : nullptr);
  updateRing();

  if (before) {
    before->setState(Focused, false);
    FocusEvent out(FocusEvent::OUT, component, byKeyboard_);
    before->dispatchBubbling(out);
  }
  if (component && focused_ == component) {
    component->setState(Focused, true);
    FocusEvent in(FocusEvent::IN, before.get(), byKeyboard_);
    component->dispatchBubbling(in);
  }
}

void FocusManager::updateRing() {
  // A field shows its focus by its caret and its own frame.
  Component* ringed = byKeyboard_ && focused_ && !focused_->field() ? focused() : nullptr;
  Component* holder = ring_ ? ring_->parent() : nullptr;
  if (holder == ringed) return;
  if (holder) holder->removeChild(*ring_);
  ring_ = ringed ? &ringed->addOverlay(make<FocusRing>(*ringed)) : nullptr;
}

void FocusManager::pressed(Component& target) {
  byKeyboard_ = false;
  updateRing();
  for (auto* each = &target; each; each = each->parent()) {
    if (each->focusable()) return moveTo(each);
  }
}

Component& FocusManager::scope() {
  std::erase_if(modals_, [](const auto& modal) { return !modal; });
  Component* topmost = &stage_.root();
  for (const auto& modal : modals_) {
    if (modal->isShowing() && treePath(*modal) > treePath(*topmost)) topmost = modal.get();
  }
  return *topmost;
}

void FocusManager::update() {
  Component& within = scope();
  if (focused_ && focused_->isUsable() && !within.contains(focused())) interrupted_.push_back(focused_);
  if (focused_ && (!focused_->isUsable() || !within.contains(focused()))) moveTo(nullptr);

  if (std::exchange(lastScope_, &within) == &within) return;
  std::erase_if(interrupted_, [](const auto& each) { return !each || !each->isUsable(); });
  Component* next = within.defaultButton();
  while (!interrupted_.empty() && within.contains(interrupted_.back().get())) {
    next = interrupted_.back().get();
    interrupted_.pop_back();
  }
  // Entering a field wipes its error mark, which the user has had no chance to read yet.
  if (!focused_ && next && next->isUsable() && next->errorString().empty()) moveTo(next);
}

bool FocusManager::handle(const KeyInput& input) {
  if (input.down && input.key == Key::Tab) {
    byKeyboard_ = true;
    updateRing();
  }
  const Weak<Component> target = focused_ ? focused() : &scope();
  KeyEvent event(input);
  if (!target->dispatchBubbling(event)) return true;

  if (input.key == Key::Tab) return input.down && tab(input.shift);
  return target && (input.key == Key::Enter || input.key == Key::Space) && activate(input, *target);
}

bool FocusManager::activate(const KeyInput& input, Component& target) {
  if (target.buttonMode()) {
    // Only a key that went down here counts: the Enter that opened a dialog must not also close it.
    const bool clicks = !input.down && armed_ == &target;
    armed_ = input.down ? &target : nullptr;
    target.setState(Down, input.down);
    if (clicks) target.click();
    return true;
  }
  if (!input.down || input.key != Key::Enter) return false;
  for (auto* each = &target; each; each = each->parent()) {
    if (auto* button = each->defaultButton(); button && button->isUsable()) {
      button->click();
      return true;
    }
  }
  return false;
}

Component* FocusManager::stopNearLostFocus(const std::vector<Component*>& stops) const {
  for (const auto& around : trail_) {
    const auto inside = [&](const Component* stop) { return around && around->contains(stop); };
    if (const auto found = std::find_if(stops.begin(), stops.end(), inside); found != stops.end()) return *found;
  }
  return stops.empty() ? nullptr : stops.front();
}

bool FocusManager::tab(bool backwards) {
  Component& within = scope();
  std::vector<Component*> stops;
  collectTabStops(within, focused(), stops);
  if (backwards) std::reverse(stops.begin(), stops.end());

  auto next = std::find(stops.begin(), stops.end(), focused());
  next = next == stops.end() ? std::find(stops.begin(), stops.end(), stopNearLostFocus(stops)) : next + 1;
  if (next == stops.end()) {
    // A widget is one stop among others in its page, and must let the keyboard go. Its dialogs keep it until closed.
    const bool leaves = Platform::current().kind == HostKind::Web && &within == &stage_.root();
    if (leaves) trail_.clear();
    if (leaves || stops.empty()) {
      moveTo(nullptr);
      return false;
    }
    next = stops.begin();
  }
  moveTo(*next);
  if (focused_) {
    if (auto* field = focused_->field()) field->selectAll();
    focused_->scrollIntoView();
  }
  return true;
}

}  // namespace qv::ui
