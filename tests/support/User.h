#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

#include "support/Screen.h"
#include "support/TestHost.h"

namespace qv::test {

/// What the user aims at: the whole text that a component shows, a component's name, a component, or a point.
class Target {
public:
  Target(const char* textOrName) : words_(textOrName) {}
  Target(std::string_view textOrName) : words_(textOrName) {}
  Target(std::string textOrName) : words_(std::move(textOrName)) {}
  Target(const Observable<std::string>& text) : words_(text.get()) {}
  Target(ui::Component& component) : component_(&component) {}
  Target(Point point) : point_(point) {}

private:
  friend class User;

  bool matches(const Screen::Item& item) const;

  std::string words_;
  ui::Component* component_ = nullptr;
  std::optional<Point> point_;
};

/// Somebody in front of the window, who acts only through the input events of the window system:
///
///     user.fill("email", "ada@example.com");
///     user.click("Sign In");
///     EXPECT_TRUE(user.sees("Totals"));
///
/// Of several matches the topmost counts. What is scrolled away is first wheeled into view; a target that is missing
/// or covered ends the test with a list of what is on the screen. The interface settles before and after each action.
class User {
public:
  explicit User(TestHost& host) : host_(host) {}
  ~User();

  // Looking

  /// Some label or field that is in view and not covered holds `text`, perhaps among other words.
  testing::AssertionResult sees(std::string_view text);
  /// Every text in view and not covered, in painting order.
  std::vector<std::string> texts();

  /// The target, or its nearest ancestor that is a T: `find<ui::Button>("Sign In")`. It may be scrolled away.
  template <class T = ui::Component>
  T& find(const Target& target) {
    return *static_cast<T*>(&locate(target, [](ui::Component& found) -> ui::Component* { return found.closest<T>(); }));
  }
  /// Every T that is showing, in view or not, in painting order.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> found;
    const Screen screen = look();
    for (const auto& item : screen.items()) {
      if (auto* match = dynamic_cast<T*>(item.component)) found.push_back(match);
    }
    return found;
  }
  /// The topmost T that is showing.
  template <class T>
  T& find() {
    const auto found = all<T>();
    if (found.empty()) giveUp(std::string("no component of the class ") + typeid(T).name());
    return *found.back();
  }

  // The pointer

  /// Where to click the target, which is wheeled into view if need be. Nothing when it is missing or covered.
  std::optional<Point> approach(const Target& target);
  void hover(const Target& target);
  void click(const Target& target);
  void doubleClick(const Target& target);
  /// Clicks the first link inside a formatted text.
  void clickLink(const Target& text);
  /// Presses, moves by `distance` in `steps` of a frame each, and releases.
  void drag(const Target& from, Point distance, int steps = 8);
  void mouseDown(const Target& target);
  void mouseUp();
  void leavePanel();
  /// Positive towards the end of the content.
  void wheel(const Target& over, double pixels);
  /// Wheels until the target is in view. One that does not exist yet, as a list's later row, is looked for downwards.
  void scrollTo(const Target& target, const Target& over = Point{150, 300});

  // A finger

  void tap(const Target& target) { swipe(target, {}, 0); }
  void swipe(const Target& from, Point distance, int steps = 8);

  // The keyboard

  void type(std::string_view text);
  void press(Key key);
  /// Keys as a menu would write them: "Shift+Tab", "Ctrl+A", "Backspace".
  void press(std::string_view keys);
  /// Puts `text` on the clipboard, and presses Ctrl+V.
  void paste(std::string_view text);
  /// Clicks a field, and types over what it holds.
  void fill(const Target& field, std::string_view text);

  // Time

  void settle() { host_.settle(); }
  void wait(double milliseconds) { host_.wait(milliseconds); }
  /// See TestHost::screenshot.
  void screenshot(std::string_view name);
  /// Waits first for the logos, which are fetched a while after they are shown.
  void screenshotWithLogos(std::string_view name);

  /// False lets no time pass by itself, so that a test can step through an animation with wait().
  bool patient = true;

private:
  using Pick = ui::Component* (*)(ui::Component&);

  Screen look();
  void pause();
  [[noreturn]] void giveUp(const std::string& reason);
  ui::Component& locate(const Target& target, Pick pick);
  std::optional<Point> reach(const Target& target);
  bool wheelTowards(const Target& target);
  Point aim(const Target& target);
  void moveTo(Point point);
  void turnWheel(Point at, double pixels);

  TestHost& host_;
  Point pointer_;
  bool pressing_ = false;
};

}  // namespace qv::test
