/*
 * Opens alerts on a test stage, works them by mouse and keyboard, and checks the codes they
 * report. `record` supplies a close handler that appends to `codes`, so the order of answers can
 * be compared as well. The tests also cover what lies beneath: the focus returns to the button
 * that had it, and a second error alert is not stacked on a first.
 */
#include "client/view/custcomps/AlertScreen.h"

#include "KitTest.h"
#include "client/view/custcomps/Button.h"

namespace qv {
namespace {

class AlertScreenTest : public test::KitTest {
protected:
  Alert::CloseHandler record() {
    return [this](Alert::Code code) { codes.push_back(code); };
  }

  std::vector<Alert::Code> codes;
};

TEST_F(AlertScreenTest, EachButtonGivesItsCodeAndRemovesTheAlert) {
  // The code follows from the exact label, so "ok" in lower case is OTHER. Buttons are 65 wide
  // unless the label needs more room.
  const struct {
    const char* label;
    Alert::Code code;
    double width;
  } cases[] = {{"Yes", Alert::YES, 65},       {"No", Alert::NO, 65},    {"OK", Alert::OK, 65},
               {"Cancel", Alert::CANCEL, 65}, {"ok", Alert::OTHER, 65}, {"Offline Mode", Alert::OTHER, 95}};
  for (const auto& [label, code, width] : cases) {
    codes.clear();
    showAlert("Title", "<b>As it stands</b>", {label, "Other"}, record());
    EXPECT_TRUE(user.sees("<b>As it stands</b>"));
    EXPECT_EQ(user.find<Button>(label).width(), width) << label;
    user.click(label);
    EXPECT_EQ(codes, std::vector{code}) << label;
    EXPECT_EQ(root().childCount(), 0u);
  }
}

TEST_F(AlertScreenTest, InputStaysInsideAndTheFocusComesBack) {
  auto& beneath = show<Button>({.left = 5, .top = 5}, "Delete");
  int clicks = 0;
  beneath.onClick([&] {
    ++clicks;
    showAlert("Sure?", "", {"Yes", "No"}, record());
  });
  user.click(beneath);
  // Clicks the spot where the covered button lies. The alert takes the click, so the count stays
  // at 1.
  user.click(beneath.stageBounds().center());
  EXPECT_EQ(clicks, 1);

  user.press(Key::Enter);  // The last button is the default.
  EXPECT_EQ(stage().focus().focused(), &beneath);

  // The focus is back on the button beneath, so Enter opens the alert anew.
  user.press(Key::Enter);
  user.press(Key::Tab);  // Round to the first.
  user.press(Key::Enter);

  user.press(Key::Enter);
  // Escape closes the alert too, and is reported here as NO.
  user.press(Key::Escape);
  EXPECT_EQ(codes, (std::vector{Alert::NO, Alert::YES, Alert::NO}));
}

TEST_F(AlertScreenTest, OnlyOneErrorAlertIsUpAtATime) {
  showAlert("Notice", "holds no error back");
  showErrorAlert("Error", "first", {}, [](Alert::Code) { showErrorAlert("Error", "from the handler"); });
  showErrorAlert("Error", "second");
  showAlert("Notice", "goes on top");
  // The two notices and "first"; "second" was dropped because an error alert was already up.
  EXPECT_EQ(root().childCount(), 3u);

  user.click("OK");
  EXPECT_TRUE(user.sees("first"));
  // Closes "first" and runs its handler. The alert still counts as up at that moment, so the error
  // shown from the handler is dropped too, leaving the first notice alone.
  user.click("OK");
  EXPECT_EQ(root().childCount(), 1u);

  showErrorAlert("Error", "third");
  EXPECT_TRUE(user.sees("third"));
}

TEST_F(AlertScreenTest, AHugeMessageLeavesTheButtonWithinReach) {
  showAlert("Service error", std::string(6000, 'x'));
  const Rect panel = user.find<AlertScreen>().panel().stageBounds();
  EXPECT_LE(panel.width, 290);
  EXPECT_LT(panel.bottom(), Scene::SIZE.height);
  user.click("OK");
  EXPECT_EQ(root().childCount(), 0u);
}

}  // namespace
}  // namespace qv
