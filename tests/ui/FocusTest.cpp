/*
 * Checks where the keyboard focus goes when dialogs open, controls vanish or Tab reaches an end.
 * Each test starts from a form with one field and a default button, and adds what it needs. The
 * tests compare the focused component itself, or type and see which field received the text.
 */
#include "support/UiTest.h"
#include "ui/Button.h"
#include "ui/TextInput.h"

namespace qv::ui {
namespace {

class FocusTest : public test::UiTest {
protected:
  explicit FocusTest(HostKind kind = HostKind::Desktop) : UiTest(kind) { form.setDefaultButton(&submit); }

  Component* focused() { return stage().focus().focused(); }

  // The order of these members matters: the field and the button are created inside the form, so
  // the form must be initialised first.
  VBox& form = show<VBox>();
  TextInput& field = form.add<TextInput>();
  Button& submit = form.add<Button>("Submit");
};

TEST_F(FocusTest, AModalDialogHoldsTheKeyboardAndGivesItBack) {
  int closings = 0;
  submit.onClick([&] {
    auto& dialog = root().add<VBox>({.top = 200});
    dialog.makeModal();
    dialog.add<Button>("Details");
    auto& ok = dialog.add<Button>("OK");
    dialog.setDefaultButton(&ok);
    ok.onClick([&] {
      ++closings;
      root().removeChild(dialog);
    });
  });
  // Enter in the field presses the form's default button, which opens the dialog.
  user.fill(field, "a");
  user.press(Key::Enter);
  EXPECT_EQ(closings, 0) << "the Enter that opened it does not close it";
  EXPECT_EQ(focused(), &user.find<Button>("OK"));

  // This letter must go nowhere: the field holds "ab" at the end, without an "x". Tab then goes
  // round within the dialog, from OK to Details and back to OK.
  user.type("x");
  user.press(Key::Tab);
  EXPECT_EQ(focused(), &user.find<Button>("Details"));
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_EQ(closings, 1);
  user.type("b");
  EXPECT_EQ(field.text(), "ab");
}

TEST_F(FocusTest, AFieldThatIsHiddenOrDisabledLosesTheCaret) {
  user.fill(field, "a");
  field.setEnabled(false);
  user.type("b");
  field.setEnabled(true);
  user.click(field);
  // Hiding the form must also take the focus from the field inside it.
  form.setVisible(false);
  user.type("c");
  EXPECT_EQ(focused(), nullptr);
  EXPECT_EQ(field.text(), "a");
}

TEST_F(FocusTest, TabGoesOnInTheScreenThatReplacedTheFocusedOne) {
  auto& screens = form.add<VBox>();
  auto& first = screens.add<VBox>();
  auto& second = screens.add<VBox>({.present = false});
  auto& done = second.add<Button>("Done");
  first.add<Button>("Next").onClick([&] {
    screens.removeChild(first);
    second.setPresent(true);
  });
  // The three stops are the field, Submit and Next. Pressing Next removes the screen it lies in,
  // so the focus is empty afterwards, yet the next Tab must go on to Done and not start again at
  // the field.
  for (int stop = 0; stop < 3; ++stop) user.press(Key::Tab);
  user.press(Key::Enter);
  ASSERT_EQ(focused(), nullptr);

  user.press(Key::Tab);
  EXPECT_EQ(focused(), &done);
}

TEST_F(FocusTest, AFieldFocusedBeforeItIsShownGetsTheTyping) {
  auto later = make<TextInput>();
  later->setFocus();
  auto& added = form.addChild(std::move(later));
  user.type("a");
  EXPECT_EQ(added.text(), "a");
}

TEST_F(FocusTest, AFieldMayBeRemovedByItsOwnChange) {
  // The first typed character removes the field while its own change is still being reported.
  field.on(UiEvent::CHANGE, [&] { form.removeChild(field); });
  user.fill(field, "abc");
  EXPECT_TRUE(user.all<TextInput>().empty());
}

class WidgetFocusTest : public FocusTest {
protected:
  WidgetFocusTest() : FocusTest(HostKind::Web) {}
};

TEST_F(WidgetFocusTest, TabGoesRoundInADialog) {
  auto& dialog = root().add<VBox>({.top = 200});
  dialog.makeModal();
  auto& option = dialog.add<CheckBox>("Option");
  dialog.setDefaultButton(&dialog.add<Button>("OK"));
  // The default button has the focus once the stage is validated, without any key pressed.
  stage().validate();
  ASSERT_EQ(focused(), dialog.defaultButton());

  user.press(Key::Tab);
  EXPECT_EQ(focused(), &option);
}

// In the web host Tab must not go round outside a dialog: after the last control nothing is
// focused.
TEST_F(WidgetFocusTest, TabLeavesTheWidgetAfterItsLastControl) {
  user.click(submit);
  user.press(Key::Tab);
  EXPECT_EQ(focused(), nullptr);
}

}  // namespace
}  // namespace qv::ui
