/*
 * Drives the gallery's "controls" page as a user would, with clicks, keys, touches and the
 * clipboard. The page reports what happened in a label named "status", so most tests act through
 * the user object and then compare that label or the text of a field. Time is the host's virtual
 * clock, which lets tool tips be tested without real waiting.
 */
#include <gmock/gmock.h>

#include "gallery/Gallery.h"
#include "support/UiTest.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/TextInput.h"

namespace qv::ui {
namespace {

class ControlsTest : public test::UiTest {
protected:
  // GoogleTest builds a new fixture for each test, so the page is shown anew every time and no
  // test depends on another.
  ControlsTest() { gallery::showPage("controls"); }

  std::string status() { return user.find<Label>("status").text(); }
  std::string textOf(const char* field) { return user.find<TextInput>(field).text(); }
};

TEST_F(ControlsTest, AFieldTakesTypingSelectingAndPasting) {
  user.click("name");
  user.type("Zoë Ðurić 旅😀");
  EXPECT_EQ(status(), "Name: Zoë Ðurić 旅😀");

  // Backspace has to remove the whole emoji, although it takes several bytes. Shift+Left then
  // selects the character before it, which the paste replaces.
  user.press("Backspace");
  user.press("Shift+Left");
  user.paste("Αθήνα");
  EXPECT_EQ(textOf("name"), "Zoë Ðurić Αθήνα");

  // A point 12 in from the left edge falls on the first word, so the double click selects "Zoë"
  // alone.
  const Rect field = user.find("name").stageBounds();
  const Point firstWord{field.x + 12, field.center().y};
  user.doubleClick(firstWord);
  user.type("Ana");
  EXPECT_EQ(textOf("name"), "Ana Ðurić Αθήνα");

  // The drag starts near the right edge and runs 250 to the left, so that all the text is selected
  // and "x" replaces it.
  user.drag(Point{field.right() - 10, firstWord.y}, {-250, 0});
  user.type("x");
  EXPECT_EQ(textOf("name"), "x") << "a drag selects, also beyond the field";
}

TEST_F(ControlsTest, AMaskedFieldKeepsItsTextFromTheClipboard) {
  user.click("name");
  // This leaves "copied " on the clipboard. If Ctrl+C in the masked field wrote to it, the later
  // Ctrl+V would add the password and not a second "copied ".
  user.paste("copied ");
  user.fill("password", "pässword");
  EXPECT_EQ(textOf("password"), "pässword");
  user.press("Ctrl+A");
  user.press("Ctrl+C");
  user.click("name");
  user.press("Ctrl+V");
  EXPECT_EQ(textOf("name"), "copied copied ");
}

TEST_F(ControlsTest, AFieldKeepsToItsCharacters) {
  // Unwanted characters are dropped one by one and the rest is kept: the letters and the dash go,
  // the six digits stay. Pasting follows the same rule, so "9,000" becomes "9000".
  user.fill("miles", "1a2é3-456");
  EXPECT_EQ(textOf("miles"), "123456");
  user.press("Ctrl+A");
  user.paste("9,000");
  EXPECT_EQ(textOf("miles"), "9000");
}

TEST_F(ControlsTest, ADisabledOrCoveredFieldTakesNoCaret) {
  user.click("locked");
  user.type("x");
  EXPECT_EQ(textOf("locked"), "Since 2019");

  auto& name = user.find<TextInput>("name");
  // The canvas is empty, so it has to count as hit over its whole area to take the click meant for
  // the field beneath.
  show<Canvas>().setHitMode(HitMode::Area);
  user.click(name.stageBounds().center());
  user.type("x");
  EXPECT_EQ(name.text(), "");
  EXPECT_FALSE(user.sees("Fields"));
}

TEST_F(ControlsTest, TabGoesThroughTheUsableControlsInOrderAndRound) {
  std::vector<std::string> visited;
  // Thirteen stops yield eleven names, since two of them have no name and are skipped. The last is
  // "name" again, which proves the round trip; the disabled "locked" must not appear. Each press
  // has to leave something focused, because the result is dereferenced.
  for (int i = 0; i < 13; ++i) {
    user.press(Key::Tab);
    if (const auto& name = stage().focus().focused()->name(); !name.empty()) visited.push_back(name);
  }
  EXPECT_THAT(visited, testing::ElementsAre("name", "password", "miles", "email", "city", "remember", "terms", "save",
                                            "cancel", "help", "name"));
  user.press("Shift+Tab");
  EXPECT_EQ(stage().focus().focused()->name(), "help");

  // From "help" the round leads over "name" and "password" to "miles".
  for (int i = 0; i < 3; ++i) user.press(Key::Tab);
  user.type("7");
  EXPECT_EQ(textOf("miles"), "7") << "Tab selects what a field holds";
}

TEST_F(ControlsTest, EnterAndSpacePressTheFocusedButton) {
  user.click("Save");
  EXPECT_EQ(status(), "Saved");
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_EQ(status(), "Cancelled");
  user.screenshot("gallery-controls-focus");
  user.press(Key::Tab);
  user.press(Key::Space);
  EXPECT_EQ(status(), "Help");
}

TEST_F(ControlsTest, APressThatEndsElsewhereOrOnADisabledButtonIsNoClick) {
  // The handler fails the test if it ever runs, so the click on the disabled button must not reach
  // it.
  user.find<Button>("Delete").onClick([] { ADD_FAILURE(); });
  user.click("Delete");
  // Pressed on the button but released 80 below it, which must not count as a click.
  user.drag("Save", {0, 80});
  EXPECT_EQ(status(), "Nothing has happened yet");
}

TEST_F(ControlsTest, CheckBoxesToggleAndRadioButtonsExcludeEachOther) {
  user.click("Remember me");
  EXPECT_EQ(status(), "Remembered");
  user.press(Key::Space);
  EXPECT_EQ(status(), "Forgotten");

  user.click("One way");
  EXPECT_EQ(status(), "One way");
  EXPECT_FALSE(user.all<RadioButton>().at(0)->selected());
}

TEST_F(ControlsTest, AComboBoxByPointer) {
  user.click("city");
  user.hover("Cairo");
  user.screenshot("gallery-controls-dropdown");
  user.click("Cairo");
  EXPECT_EQ(status(), "City: Cairo");
  EXPECT_FALSE(user.sees("Berlin"));

  user.click("city");
  user.scrollTo("Tokyo", "Lisbon");
  user.click("Tokyo");
  EXPECT_EQ(status(), "City: Tokyo");

  // The list has to close both on a second click on the box itself and on a click elsewhere.
  for (const char* closer : {"city", "Fields"}) {
    user.click("city");
    EXPECT_TRUE(user.sees("Paris"));
    user.click(closer);
    EXPECT_FALSE(user.sees("Paris"));
  }
}

TEST_F(ControlsTest, AComboBoxByKeyboard) {
  user.click("email");
  user.press(Key::Tab);
  // Down changes the choice while the list is still closed.
  user.press(Key::Down);
  EXPECT_EQ(status(), "City: Berlin");

  user.press(Key::Space);
  // End only moves the mark within the open list; Escape drops that move, so Berlin stays chosen.
  user.press(Key::End);
  EXPECT_TRUE(user.sees("Tokyo"));
  user.press(Key::Escape);
  EXPECT_EQ(status(), "City: Berlin");

  user.press(Key::Enter);
  // Typed letters look up an entry by its beginning, and Enter takes it and closes the list.
  user.type("lo");
  user.press(Key::Enter);
  EXPECT_EQ(status(), "City: London");
  EXPECT_FALSE(user.find<ComboBox>().isOpen());
}

TEST_F(ControlsTest, AToolTipComesWhenThePointerRestsAndAnErrorTipAtOnce) {
  user.hover("Save");
  EXPECT_FALSE(user.sees("Keeps what"));
  user.wait(ToolTipManager::SHOW_DELAY);
  EXPECT_TRUE(user.sees("Keeps what you have entered"));
  user.screenshot("gallery-controls-tip");

  user.hover("email");
  EXPECT_FALSE(user.sees("Keeps what"));
  EXPECT_TRUE(user.sees("This address is not complete."));
  user.screenshot("gallery-controls-error");
  user.leavePanel();
  EXPECT_FALSE(user.sees("This address"));
  // With the tip gone, no timer or frame may be left queued.
  EXPECT_TRUE(host.clock.isIdle());
}

TEST_F(ControlsTest, AFingerTapsAndLeavesNothingHovered) {
  user.tap("Cancel");
  EXPECT_EQ(status(), "Cancelled");
  // A finger has no resting place over the button, so the hover state must not outlast the tap.
  EXPECT_FALSE(user.find<Button>("Cancel").isIn(Over));
  user.tap("name");
  user.type("Ada");
  EXPECT_EQ(textOf("name"), "Ada");
}

}  // namespace
}  // namespace qv::ui
