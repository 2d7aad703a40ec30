/*
 * Scrolls a container by dragging and lets it glide on after the release. A press that the
 * container may take starts a frame timer; each tick turns the pointer's distance from the press
 * into a speed, damps it and moves the content. The release takes the speed once more, from the
 * time the gesture really lasted, and the timer runs on until the speed is zero. What must not
 * start a drag is kept in lists that the managers share.
 */
#include "client/view/iscroller/IPhoneScrollerManager.h"

#include <algorithm>
#include <cmath>

#include "client/view/iscroller/ScrollerRegistry.h"
#include "ui/ScrollBar.h"
#include "ui/Stage.h"

namespace qv {
namespace {

using Registry = ScrollerRegistry<IPhoneScrollerManager>;
using ui::PointerEvent;

constexpr double FRAME = 1000 / Clock::FRAME_RATE;
constexpr double HOLD_TIME = 500;  // A held pointer moves the content as a flick of this many milliseconds would.
constexpr double REST_SPEED = 0.1;
constexpr double TAP_SLOP = 4;  // No finger comes up exactly where it went down.

}  // namespace

struct IPhoneScrollerManager::Ignored {
  std::map<std::type_index, ClassTest> classes;
  std::vector<Weak<ui::Component>> instances;
};

void IPhoneScrollerManager::addContainer(ui::Container& container, bool horizontal, bool vertical) {
  Registry::file(container, std::make_unique<IPhoneScrollerManager>(container, horizontal, vertical));
}

void IPhoneScrollerManager::removeContainer(ui::Container& container) {
  Registry::remove(container);
}

void IPhoneScrollerManager::ignoreClass(std::type_index type, ClassTest test) {
  auto& classes = Scope::get<Ignored>().classes;
  // emplace keeps an existing entry, so the old test has to go first. A null test just takes the
  // class off the list.
  classes.erase(type);
  if (test) classes.emplace(type, test);
}

void IPhoneScrollerManager::addIgnoreInstance(ui::Component& component) {
  // Keeps the component from being listed twice, and drops entries whose component is gone.
  removeIgnoreInstance(component);
  Scope::get<Ignored>().instances.emplace_back(&component);
}

void IPhoneScrollerManager::removeIgnoreInstance(ui::Component& component) {
  std::erase_if(Scope::get<Ignored>().instances, [&](const auto& each) { return !each || each == &component; });
}

bool IPhoneScrollerManager::isIgnored(ui::Component& target) {
  // A bar has a drag of its own, and in a field dragging selects text.
  if (target.closest<ui::ScrollBar>() || target.field()) return true;
  const auto& [classes, instances] = Scope::get<Ignored>();
  return std::any_of(classes.begin(), classes.end(), [&](const auto& entry) { return entry.second(target); }) ||
         std::any_of(instances.begin(), instances.end(), [&](const auto& each) { return each == &target; });
}

IPhoneScrollerManager::IPhoneScrollerManager(ui::Container& container, bool horizontal, bool vertical)
    : container_(&container), processHorizontal_(horizontal), processVertical_(vertical) {
  if (!horizontal && !vertical) return;
  container.setHitMode(ui::HitMode::Area);
  const auto listen = [&](auto type, auto handler) { listeners_.push_back(container.addEventListener(type, handler)); };
  listen(PointerEvent::DOWN, [this](PointerEvent& event) { onMouseDown(event); });
  listen(PointerEvent::MOVE, [this](PointerEvent& event) { showHand(event.target); });
  listen(PointerEvent::ROLL_OUT, [this] { onMouseUp(); });
}

IPhoneScrollerManager::~IPhoneScrollerManager() {
  if (container_) container_->setCursor(std::nullopt);
}

void IPhoneScrollerManager::onMouseDown(PointerEvent& event) {
  // A prevented press has been taken already, for instance by a scrolling area further in.
  if (event.isDefaultPrevented() || isIgnored(*event.target) || !canScroll()) return;
  event.preventDefault();  // Tells the scrolling areas around this one that the gesture is taken.

  auto& stage = ui::Stage::current();
  isMouseDown_ = true;
  isDrag_ = false;
  offset_ = event.position;
  d0_ = stage.clock().elapsed();
  // Stops a glide that is still under way from an earlier flick.
  speed_ = {};
  showHand(event.target);
  timerRefresh_ = stage.clock().setInterval(FRAME, [this] { onTick(); });

  const auto released = [this](PointerEvent& release) {
    release_.cancel();
    onMouseUp();
    showHand(release.target);
    // Lets a handler further on tell the end of a drag from a click; isDrag_ outlives onMouseUp,
    // which resets only isMouseDown_.
    if (isDrag_) release.preventDefault();
  };
  release_ = stage.root().addEventListener(PointerEvent::UP, released, {.capture = true});
}

void IPhoneScrollerManager::onMouseUp() {
  // Leaving the container and releasing the pointer both end here, and only the first of them
  // counts.
  if (!std::exchange(isMouseDown_, false)) return;
  // Nothing is drawn faster than a frame, so no gesture counts as shorter.
  followPointer(std::max(FRAME, std::round(ui::Stage::current().clock().elapsed() - d0_)));
}

/// Takes the speed of a gesture that went from the press to the pointer in that time.
void IPhoneScrollerManager::followPointer(double milliseconds) {
  const Point delta = handled(ui::Stage::current().pointer().position() - offset_);
  // An offset of 3 and 2 is about 3.6 and still a tap, 3 and 3 about 4.2 and a drag. Once a drag,
  // a gesture stays one, even if the pointer returns.
  isDrag_ = isDrag_ || std::hypot(delta.x, delta.y) > TAP_SLOP;
  if (isDrag_) speed_ = {factorAcceleration * delta.x / milliseconds, factorAcceleration * delta.y / milliseconds};
}

void IPhoneScrollerManager::onTick() {
  if (isMouseDown_) followPointer(HOLD_TIME);
  const auto slowed = [this](double speed) {
    // With a factor of 10, a speed of 20 becomes 18, then 16.2. The max avoids a division by 0.
    return std::abs(speed) > REST_SPEED ? speed - speed / std::max(1u, factorDesacceleration) : 0;
  };
  speed_ = {slowed(speed_.x), slowed(speed_.y)};
  // Subtracted, so that the content goes the way the pointer went.
  container_->setScrollPosition(container_->scrollPosition() - speed_);
  if (!isMouseDown_ && speed_ == Point{}) timerRefresh_.cancel();
}

Point IPhoneScrollerManager::handled(Point both) const {
  return {processHorizontal_ ? both.x : 0, processVertical_ ? both.y : 0};
}

bool IPhoneScrollerManager::canScroll() const {
  return handled(container_->maxScrollPosition()) != Point{};
}

void IPhoneScrollerManager::showHand(ui::Component* target) {
  // During a press the target is not looked at, so the hand stays whatever the pointer passes
  // over.
  const bool draggable = isMouseDown_ || (canScroll() && !isIgnored(*target));
  const auto& skin = ui::Stage::current().styleSheet();
  const auto& hand = skin.property(isMouseDown_ ? ".imageCursorHandSelected" : ".imageCursorHandUp", "source");
  container_->setCursor(draggable ? std::optional(Cursor{.picture = skin.picture(hand)}) : std::nullopt);
}

void enableDragScrolling(ui::Container& container, ui::Scrolling scrolling) {
  container.setScrolling(scrolling);
  // Up and down is asked for in every mode, sideways only with Both.
  Registry::fileWhileOnStage(container, scrolling == ui::Scrolling::Both, true);
}

}  // namespace qv
