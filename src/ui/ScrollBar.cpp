/*
 * Draws a vertical bar and turns presses, drags and keys into requested positions. It never moves
 * itself: scrollTo_ passes the wish to the owner, which answers through setRange, and the thumb
 * follows from that range. Requests are not clamped here and may lie below 0 or beyond the
 * maximum, so the owner has to limit them.
 */
#include "ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "ui/Stage.h"

namespace qv::ui {
namespace {

constexpr double ARROW_HEIGHT = 11;
constexpr double MIN_THUMB_HEIGHT = 18;
constexpr double REPEAT_INTERVAL = 200;

}  // namespace

ScrollBar::ScrollBar(std::function<void(double)> scrollTo) : scrollTo_(std::move(scrollTo)) {
  setStyleType("ScrollBar");
  setHitMode(HitMode::Whole);
  setCursor(Cursor{});
  set({.right = 0, .top = 0, .bottom = 0, .present = false});
  on(PointerEvent::DOWN, [this](PointerEvent& event) { press(event); });
  // A click on the bar must not count as one on whatever contains it.
  on(PointerEvent::CLICK, [](PointerEvent& event) { event.stopPropagation(); });
}

void ScrollBar::setRange(const Range& range) {
  if (std::exchange(range_, range) == range) return;
  setPresent(range.maximum > 0);
  invalidateDisplayList();
}

Rect ScrollBar::track() const {
  return {0, ARROW_HEIGHT, bounds().width, std::max(0.0, bounds().height - 2 * ARROW_HEIGHT)};
}

Rect ScrollBar::thumb() const {
  Rect thumb = track();
  if (range_.maximum <= 0) return thumb;
  const double share = range_.page / (range_.page + range_.maximum);
  // A page of 25 and a maximum of 75 on a track of 200 give a thumb of 50; position 30 then puts
  // it 150 * 30 / 75 = 60 down the track. On a track shorter than the minimum, the thumb fills it.
  const double height = std::min(thumb.height, std::max(MIN_THUMB_HEIGHT, std::round(thumb.height * share)));
  thumb.y += std::round((thumb.height - height) * range_.position / range_.maximum);
  thumb.height = height;
  return thumb;
}

void ScrollBar::draw(Drawing& drawing) {
  const auto paint = [&](std::string_view skin, const Rect& rect, const Insets& slice) {
    if (auto picture = style().picture(skin)) drawing.emplace_back(PictureShape{rect, std::move(picture), slice});
  };
  const Insets slice = style().insets("skinSlice");
  paint("trackSkin", track(), slice);
  paint("thumbSkin", thumb(), slice);
  paint("upArrowSkin", {0, 0, bounds().width, ARROW_HEIGHT}, {});
  paint("downArrowSkin", {0, track().bottom(), bounds().width, ARROW_HEIGHT}, {});
}

void ScrollBar::press(const PointerEvent& event) {
  auto& stage = Stage::current();
  const auto letGo = [this] {
    whileHeld_.cancel();
    release_.cancel();
  };
  // Listens at the root while capturing, so that letting go anywhere ends the hold, wherever the
  // pointer has gone.
  release_ = stage.root().addEventListener(PointerEvent::UP, letGo, {.capture = true});

  const Point at = stageToLocal(event.position);
  if (thumb().contains(at)) return beginThumbDrag(event.position.y);

  // Serves the arrows too, as the thumb always lies between them.
  const double direction = at.y < thumb().y ? -1 : 1;
  if (track().contains(at)) return scrollTo_(range_.position + direction * range_.page);

  const auto step = [this, direction] { scrollTo_(range_.position + direction * range_.line); };
  whileHeld_ = stage.clock().setInterval(REPEAT_INTERVAL, step);
  // The first step comes at once and the timer repeats it. Each reads range_ afresh and so
  // continues from where the owner has got to.
  step();
}

void ScrollBar::beginThumbDrag(double fromY) {
  const double travel = track().height - thumb().height;
  if (travel <= 0 || range_.maximum <= 0) return;
  const double startShare = range_.position / range_.maximum;
  const auto follow = [=, this](PointerEvent& move) {
    // Measured from the press and not from the last move, so rounding does not add up. With a
    // travel of 150 and a maximum of 75, dragging 30 pixels from position 30 asks for (0.4 + 0.2)
    // * 75 = 45. The maximum is read at each move, as the owner may revise it meanwhile.
    scrollTo_((startShare + (move.position.y - fromY) / travel) * range_.maximum);
  };
  whileHeld_ = Stage::current().root().addEventListener(PointerEvent::MOVE, follow, {.capture = true});
}

void ScrollBar::handleKey(KeyEvent& event) {
  // Keys typed in a field belong to that field.
  if (range_.maximum <= 0 || event.target->field()) return;
  switch (event.key) {
    case Key::Up: scrollTo_(range_.position - range_.line); break;
    case Key::Down: scrollTo_(range_.position + range_.line); break;
    case Key::PageUp: scrollTo_(range_.position - range_.page); break;
    case Key::PageDown: scrollTo_(range_.position + range_.page); break;
    case Key::Home: scrollTo_(0); break;
    // Deliberately past the end; for a list the sum is its row count, which it clamps to the last
    // row.
    case Key::End: scrollTo_(range_.maximum + range_.page); break;
    default: return;
  }
  consume(event);
}

}  // namespace qv::ui
