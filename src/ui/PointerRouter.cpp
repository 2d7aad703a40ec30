/*
 * Keeps the chain of components under the pointer and compares it with the previous one to produce
 * roll events, states, tool tips and the cursor. Each raw input first refreshes that chain through
 * update, and only then becomes a press, a release or a move. A press keeps a copy of the chain,
 * which the release compares with the current one to find what was clicked. The chains hold weak
 * references, since listeners may remove components along the way.
 */
#include "ui/PointerRouter.h"

#include <algorithm>

#include "ui/Stage.h"

namespace qv::ui {
namespace {

bool holds(const std::vector<Weak<Component>>& chain, const Weak<Component>& component) {
  return std::find(chain.begin(), chain.end(), component) != chain.end();
}

}  // namespace

Component& PointerRouter::targetAt(Point position) const {
  Component* target = stage_.root().hitTest(position);
  for (auto* each = target; each; each = each->parent()) {
    // Goes on up to the root, so the outermost disabled ancestor decides: within a disabled form,
    // input goes to the form's parent even if a button inside is enabled.
    if (!each->enabled()) target = each->parent();
  }
  return target ? *target : stage_.root();
}

void PointerRouter::handle(const PointerInput& input) {
  if (input.kind == PointerInput::Kind::Leave) {
    present_ = false;
    // Empties the chain first, so the release below finds nothing in common with the press and
    // sends no click.
    update();
    // A press that the system took away still has to end for those who follow it.
    if (!pressed_.empty()) release();
    return;
  }

  position_ = input.position;
  present_ = true;
  update();
  switch (input.kind) {
    case PointerInput::Kind::Down: press(); break;
    case PointerInput::Kind::Up: release(); break;
    default: send(PointerEvent::MOVE, targetAt(position_)); break;
  }
}

void PointerRouter::press() {
  pressed_ = hovered_;
  for (const auto& component : pressed_) {
    if (component) component->setState(Down, true);
  }
  Component& pressed = targetAt(position_);
  stage_.toolTips().dismiss();
  stage_.focus().pressed(pressed);
  send(PointerEvent::DOWN, pressed);
}

void PointerRouter::release() {
  // Both chains are taken before any event goes out, as listeners to UP may change them.
  const auto pressed = std::exchange(pressed_, {});
  const auto released = hovered_;
  for (const auto& component : pressed) {
    if (component) component->setState(Down, false);
  }
  if (!send(PointerEvent::UP, target() ? *target() : stage_.root())) return;

  for (const auto& component : pressed) {
    // The innermost component under both press and release gets the click: pressing a button's
    // icon and letting go on its label clicks the button. If that one is not usable, no ancestor
    // is tried instead.
    if (component && holds(released, component)) {
      if (component->isUsable()) send(PointerEvent::CLICK, *component);
      return;
    }
  }
}

bool PointerRouter::wheel(Point position, Point delta) {
  position_ = position;
  stage_.toolTips().dismiss();
  PointerEvent event(PointerEvent::WHEEL, position);
  event.wheelDelta = delta;
  return !targetAt(position).dispatchBubbling(event);
}

bool PointerRouter::send(EventType<PointerEvent> type, Component& to) {
  PointerEvent event(type, position_);
  return to.dispatchBubbling(event);
}

void PointerRouter::update() {
  std::vector<Weak<Component>> chain;
  for (auto* each = present_ ? &targetAt(position_) : nullptr; each; each = each->parent()) chain.emplace_back(each);
  // Replaced before the events, so that listeners already see the new target. Components in both
  // chains hear nothing.
  const auto before = std::exchange(hovered_, chain);

  const auto cross = [&](const Weak<Component>& component, bool entering) {
    component->setState(Over, entering);
    // Coming back to a component during its press makes it look pressed again.
    component->setState(Down, entering && holds(pressed_, component));
    PointerEvent event(entering ? PointerEvent::ROLL_OVER : PointerEvent::ROLL_OUT, position_);
    event.target = component.get();
    component->dispatchEvent(event);
  };
  for (const auto& component : before) {
    if (component && !holds(chain, component)) cross(component, false);
  }
  // Entering runs from the outside in, leaving from the inside out.
  for (auto component = chain.rbegin(); component != chain.rend(); ++component) {
    if (*component && !holds(before, *component)) cross(*component, true);
  }

  stage_.toolTips().update(target());
  updateCursor();
}

void PointerRouter::updateCursor() {
  std::optional<Cursor> cursor;
  if (isBusy()) cursor = Cursor{Cursor::Shape::Busy};
  // The innermost component that names a cursor wins, unless the busy cursor is showing.
  for (auto* each = target(); each && !cursor; each = each->parent()) {
    cursor = each->cursorAt(each->stageToLocal(position_));
  }
  if (std::exchange(cursor_, cursor.value_or(Cursor{})) != cursor.value_or(Cursor{})) stage_.scene().setCursor(cursor_);
}

Subscription PointerRouter::showBusyCursor() {
  std::shared_ptr<void> share = busy_.lock();
  if (!share) busy_ = share = std::make_shared<char>();
  updateCursor();
  return Subscription([share]() mutable {
    // Let go before the update, since isBusy would otherwise still count this share. The stage may
    // be gone by the time the handle ends.
    share.reset();
    if (auto* stage = Scope::find<Stage>()) stage->pointer().updateCursor();
  });
}

}  // namespace qv::ui
