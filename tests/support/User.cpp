/*
 * Turns a test's wishes into Qt input events for the host's window. An action settles the
 * interface, takes a Screen, aims at a point where the target is in view and uncovered, wheeling
 * it there if need be, then sends its events and settles again. A Screen holds raw pointers, so
 * reach() and wheelTowards() each take their own. When aim() or locate() finds nothing, giveUp()
 * throws with a description of the screen.
 */
#include "support/User.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtesttouch.h>

#include <QClipboard>
#include <stdexcept>

#include "client/view/custcomps/SmartImage.h"
#include "core/Strings.h"
#include "hosts/native/Conversions.h"
#include "hosts/native/PanelView.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

using native::toQt;

constexpr int MAX_WHEEL_TURNS = 100;
constexpr double WHEEL_TURN = 96;

QWindow* windowOf(TestHost& host) {
  return host.window().windowHandle();
}

QPoint inWindow(TestHost& host, Point point) {
  const QPoint position = host.window().mapFromScene(toQt(point));
  return position.isNull() ? QPoint(1, 0) : position;  // To QTest the origin means the window's centre.
}

// Step 2 of 8 over a distance of 80 lies 80 * 2 / 8 = 20 from the start.
Point between(Point from, Point distance, int step, int steps) {
  return from + Point{distance.x * step / steps, distance.y * step / steps};
}

}  // namespace

bool Target::matches(const Screen::Item& item) const {
  // A point target has empty `words_`, which would match an item without text, so the callers deal
  // with `point_` first.
  return component_ ? item.component == component_ : item.text == words_ || item.component->name() == words_;
}

User::~User() {
  // A test that ends in the middle of a press would otherwise leave the button down for the next
  // one in this process.
  if (pressing_) QTest::mouseRelease(windowOf(host_), Qt::LeftButton);
}

// Looking

void User::pause() {
  patient ? settle() : wait(0);
}

Screen User::look() {
  pause();
  if (auto* stage = Scope::find<ui::Stage>()) stage->validate();
  return {};
}

void User::giveUp(const std::string& reason) {
  // Takes a plain Screen() and not look(), so that the message shows the moment of failure and no
  // more time passes.
  throw std::runtime_error("The user finds " + reason + "." + Screen().describe());
}

std::vector<std::string> User::texts() {
  std::vector<std::string> seen;
  const Screen screen = look();
  for (const auto& item : screen.items()) {
    if (!item.text.empty() && screen.openPoint(item)) seen.push_back(item.text);
  }
  return seen;
}

testing::AssertionResult User::sees(std::string_view text) {
  for (const auto& seen : texts()) {
    if (contains(seen, text)) return testing::AssertionSuccess() << "the user sees \"" << seen << '"';
  }
  return testing::AssertionFailure() << "the user does not see \"" << text << "\"." << Screen().describe();
}

ui::Component& User::locate(const Target& target, Pick pick) {
  const Screen screen = look();
  ui::Component* best = target.point_ ? pick(ui::Stage::current().pointer().targetAt(*target.point_)) : nullptr;
  bool bestIsOpen = false;
  for (const auto& item : screen.items()) {
    auto* found = !target.point_ && target.matches(item) ? pick(*item.component) : nullptr;
    if (!found) continue;
    const bool open = screen.openPoint(item).has_value();
    // The last open match wins, and a covered one counts only while no open one is known. Of
    // covered, open, covered the second is taken; of two covered ones the last.
    if (open || !bestIsOpen) best = found;
    bestIsOpen |= open;
  }
  if (!best) giveUp("no such component as \"" + target.words_ + '"');
  return *best;
}

std::optional<Point> User::reach(const Target& target) {
  const Screen screen = look();
  if (target.point_) return target.point_;
  // Backwards through the painting order, so that the topmost match is tried first.
  for (auto item = screen.items().rbegin(); item != screen.items().rend(); ++item) {
    if (const auto point = target.matches(*item) ? screen.openPoint(*item) : std::nullopt) return point;
  }
  return std::nullopt;
}

/// False when the target is not there, or the wheel does not move it.
bool User::wheelTowards(const Target& target) {
  const Screen screen;
  for (const auto& item : screen.items()) {
    if (!target.matches(item)) continue;
    // Weak, because wheeling may make a list drop the very component that is being moved.
    const Weak<ui::Component> wanted = item.component;
    const Rect before = wanted->stageBounds();
    for (auto* around = wanted->parent(); around; around = around->parent()) {
      const auto over = around->clipped() ? screen.openPoint(*screen.itemOf(*around)) : std::nullopt;
      if (!over) continue;
      // Brings the target's centre to the height of the pointer: a centre at 700 with the pointer
      // at 300 asks for 400 towards the end.
      turnWheel(*over, before.center().y - over->y);
      // A target that is gone counts as moved, since the caller looks again anyway. If nothing
      // moved, the break leaves this match and the next one is tried.
      if (!wanted || wanted->stageBounds() != before) return true;
      break;
    }
  }
  return false;
}

// Each turn looks afresh, because one wheel event may stop short or change the layout. The limit
// ends a search in which things keep moving but the target never comes free.
std::optional<Point> User::approach(const Target& target) {
  for (int turn = 0; turn < MAX_WHEEL_TURNS; ++turn) {
    if (const auto point = reach(target)) return point;
    if (!wheelTowards(target)) break;
  }
  return std::nullopt;
}

Point User::aim(const Target& target) {
  if (const auto point = approach(target)) return *point;
  giveUp("no way to reach " + (target.component_ ? "the component" : '"' + target.words_ + '"'));
}

// The pointer

void User::moveTo(Point point) {
  pointer_ = point;
  QTest::mouseMove(windowOf(host_), inWindow(host_, point));
}

void User::hover(const Target& target) {
  moveTo(aim(target));
  pause();
}

void User::mouseDown(const Target& target) {
  moveTo(aim(target));
  // Set after aim(), which may throw before anything is pressed, so that the destructor releases
  // only a button that is down.
  pressing_ = true;
  QTest::mousePress(windowOf(host_), Qt::LeftButton, {}, inWindow(host_, pointer_));
  // No settling here: animations must not run to their end while the button is held.
  wait(0);
}

void User::mouseUp() {
  pressing_ = false;
  QTest::mouseRelease(windowOf(host_), Qt::LeftButton, {}, inWindow(host_, pointer_));
  pause();
}

void User::click(const Target& target) {
  mouseDown(target);
  mouseUp();
}

void User::doubleClick(const Target& target) {
  click(target);
  QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;  // The pause that QTest adds after each release.
  // Aims at the same point and not at `target`, which the first click may have moved or renamed.
  click(pointer_);
}

void User::clickLink(const Target& text) {
  // Wheels the text into view first, since the area read below covers only the visible part.
  aim(text);
  ui::Component& label = find(text);
  const Rect area = Screen().itemOf(label)->inView;
  // Links are no components of their own, so the visible area is searched in a grid for a hand
  // cursor. With its corner at 10,20 the points are 12,23, then 16,23 and so on, and the next row
  // is at 29.
  for (Point at{0, area.y + 3}; at.y < area.bottom(); at.y += 6) {
    for (at.x = area.x + 2; at.x < area.right(); at.x += 4) {
      if (label.cursorAt(label.stageToLocal(at)) == Cursor{Cursor::Shape::Hand}) return click(at);
    }
  }
  giveUp("no link in view in that text");
}

void User::drag(const Target& from, Point distance, int steps) {
  mouseDown(from);
  // A copy, because moveTo() changes `pointer_` with each step.
  const Point start = pointer_;
  for (int step = 1; step <= steps; ++step) {
    host_.clock.advanceFrames();
    moveTo(between(start, distance, step, steps));
  }
  mouseUp();
}

void User::leavePanel() {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(host_.window().viewport(), &leave);
  pause();
}

void User::turnWheel(Point at, double pixels) {
  moveTo(at);
  const QPoint position = inWindow(host_, at);
  // Qt counts a turn towards the end as negative, and in window pixels: 96 pixels of the panel in
  // a window at half scale become -48.
  const QPoint delta(0, -qRound(pixels * host_.window().transform().m11()));
  QWheelEvent event(position, windowOf(host_)->mapToGlobal(position), delta, delta, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(windowOf(host_), &event);
}

void User::wheel(const Target& over, double pixels) {
  turnWheel(aim(over), pixels);
  pause();
}

void User::scrollTo(const Target& target, const Target& over) {
  const Point at = aim(over);
  // While the target does not exist, wheelTowards() has nothing to move, so the wheel turns
  // downwards over `at` until the list creates it. The aim() at the end throws if it never came.
  for (int turn = 0; turn < MAX_WHEEL_TURNS && !reach(target); ++turn) {
    if (!wheelTowards(target)) turnWheel(at, WHEEL_TURN);
  }
  aim(target);
}

// A finger

void User::swipe(const Target& from, Point distance, int steps) {
  // Static, so that one touch device serves the whole process instead of a new one for each swipe.
  static QPointingDevice* const touchScreen = QTest::createTouchDevice();
  // The sequence sends its event when it is destroyed, so each `touch()` statement below delivers
  // at once, in step with the clock.
  const auto touch = [this] { return QTest::touchEvent(windowOf(host_), touchScreen); };
  const Point start = aim(from);
  touch().press(0, inWindow(host_, start));
  for (int step = 1; step <= steps; ++step) {
    host_.clock.advanceFrames();
    touch().move(0, inWindow(host_, between(start, distance, step, steps)));
  }
  touch().release(0, inWindow(host_, start + distance));
  pause();
}

// The keyboard

void User::type(std::string_view text) {
  pause();
  // As UCS-4, so that a character outside the basic plane is one key press and not two halves.
  // Upper case gives Qt's key code: 'a' becomes 'A', which is Key_A.
  for (const char32_t character : toQt(text).toUcs4()) {
    const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
    QTest::sendKeyEvent(QTest::Click, windowOf(host_), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
  }
  pause();
}

void User::press(Key key) {
  // Indexed by the value of the Key, so the names must keep the order of that enum.
  static constexpr const char* names[] = {"F12",  "Tab",   "Return", "Space", "Esc",  "Up",     "Down",
                                          "Left", "Right", "Home",   "End",   "PgUp", "PgDown", "Back"};
  press(names[static_cast<int>(key)]);
}

void User::press(std::string_view keys) {
  pause();
  const QKeyCombination combination = QKeySequence(toQt(keys))[0];
  if (combination.key() == Qt::Key_unknown) throw std::runtime_error("No such keys: " + std::string(keys));
  // A field inserts the text of a key event, not its code, so Space has to bring its own.
  const QString text = combination.key() == Qt::Key_Space ? " " : "";
  QTest::sendKeyEvent(QTest::Click, windowOf(host_), combination.key(), text, combination.keyboardModifiers());
  pause();
}

void User::paste(std::string_view text) {
  QGuiApplication::clipboard()->setText(toQt(text));
  press("Ctrl+V");
}

void User::fill(const Target& field, std::string_view text) {
  click(field);
  press("Ctrl+A");
  // Typing replaces the selection, but empty text sends no key at all, so Backspace has to clear
  // the field.
  text.empty() ? press("Backspace") : type(text);
}

void User::screenshot(std::string_view name) {
  look();
  host_.screenshot(name);
}

void User::screenshotWithLogos(std::string_view name) {
  // Passes the delay after which the logos are asked for; the look() in screenshot() then settles,
  // if the user is patient, and lets the answers in.
  wait(SmartImage::LOAD_DELAY);
  screenshot(name);
}

}  // namespace qv::test
