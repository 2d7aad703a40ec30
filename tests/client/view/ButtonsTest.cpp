/*
 * Drives buttons, a radio, a highlight box and the main layout with a simulated pointer and
 * keyboard, then checks the filters, style names, events and bounds that result. Each test puts
 * its component on the stage with show() and acts through user; where a change takes effect with
 * the next layout, settle() must come before the check.
 */
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/custcomps/CRadioButton.h"
#include "client/view/custcomps/HighLightBox.h"
#include "client/view/custcomps/WorkArea.h"
#include "client/view/mainview/MainLayout.h"
#include "support/UiTest.h"

namespace qv {
namespace {

using ButtonsTest = test::UiTest;
using FramesTest = test::UiTest;

const ui::Props PLACE{.width = 120, .height = 40, .left = 20, .top = 20};

TEST_F(ButtonsTest, AButtonGlowsUnderThePointerAndDarkensWhilePressed) {
  auto& button = show<Button>(PLACE, "Go");
  user.hover(button);
  ASSERT_TRUE(button.filters().shadow);
  EXPECT_EQ(button.filters().shadow->color.rgb, 0x7DD047u);
  // The pointer stays where it is, so the glow has to take the new style's colour without another
  // hover.
  button.setStyleName("buttonGray");
  user.settle();
  EXPECT_EQ(button.filters().shadow->color.rgb, button.style().color("overColor"));

  user.mouseDown(button);
  EXPECT_EQ(button.filters().lightness, -20);
  user.mouseUp();
  EXPECT_EQ(button.filters().lightness, 0);
  EXPECT_TRUE(button.filters().shadow);

  user.leavePanel();
  EXPECT_EQ(button.filters(), Filters{});
  user.hover(button);
  // Disabling must clear the glow at once, since no leave event arrives while the pointer rests on
  // the button.
  button.setEnabled(false);
  EXPECT_EQ(button.filters(), Filters{});
}

TEST_F(ButtonsTest, AMultiLineButtonAnnouncesItsSelectionOnceAndBeforehand) {
  auto& tab = show<ButtonMultiLine>(PLACE, "Totals");
  std::vector<bool> selectedAtEvent;
  // Stores the state seen by the listener. The one false expected below means that the event
  // precedes the change, and that neither the second click nor toggle() announces anything.
  tab.on(ButtonMultiLineEvent::ITEM_SELECTED, [&] { selectedAtEvent.push_back(tab.selected()); });
  EXPECT_EQ(tab.styleName(), "btnMenuUp");

  user.click(tab);
  user.click(tab);
  EXPECT_EQ(tab.styleName(), "btnMenuDown");
  tab.toggle();
  EXPECT_EQ(selectedAtEvent, std::vector{false});

  tab.setEnabledAsButton(false);
  user.click(tab.stageBounds().center());
  EXPECT_FALSE(tab.selected());
  EXPECT_FALSE(tab.filters().shadow);
  // Selection and availability are kept apart: a disabled tab can be selected, but shows it when
  // enabled again.
  tab.setSelected(true);
  EXPECT_EQ(tab.styleName(), "btnMenuDisabled");
  tab.setEnabledAsButton(true);
  EXPECT_EQ(tab.styleName(), "btnMenuDown");
}

TEST_F(ButtonsTest, AMultiLineButtonKeepsItsOwnStyleAndItsShineThroughAClick) {
  auto& button = show<ButtonMultiLine>({.style = "buttonPartners", .width = 86, .height = 31}, "Partner bonuses");
  button.setEffectBrightness(1.5);
  user.click(button);
  user.leavePanel();
  EXPECT_EQ(button.styleName(), "buttonPartners");
  EXPECT_EQ(button.effectBrightness(), 1.5);
}

TEST_F(ButtonsTest, AnUncheckableRadioTogglesByTapAndByKeyButNotByDrag) {
  auto& radio = show<CRadioButton>(PLACE, "Add");
  std::string heard;
  radio.on(CRadioButtonEvent::SELECT, [&] { heard += "+"; });
  radio.on(CRadioButtonEvent::UNSELECT, [&] { heard += "-"; });

  user.click(radio);
  user.click(radio);
  EXPECT_TRUE(radio.selected()) << "an ordinary one stays checked";
  radio.setIsUncheckable(true);
  radio.setSelected(false);
  // Setting the state from code is silent; the events stand for the user's actions.
  EXPECT_EQ(heard, "");

  user.tap(radio);
  // The limit of 15 applies to each axis by itself: {14, 14} is almost 20 pixels long and still
  // counts as a tap, while 15 along one axis does not.
  user.drag(radio, {14, 14});
  EXPECT_EQ(heard, "+-");
  user.drag(radio, {15, 0});
  user.drag(radio, {0, -15});
  EXPECT_EQ(heard, "+-");

  user.press(Key::Space);
  EXPECT_TRUE(radio.selected());
  user.press(Key::Enter);
  EXPECT_FALSE(radio.selected());
  EXPECT_EQ(heard, "+-+-");
}

TEST_F(ButtonsTest, AHighlightLastsWhileThePointerIsOverTheBox) {
  auto& box = show<HighLightBox>(PLACE);
  box.setStyle("highlightColor", "#FF0000");
  // Full opacity lets the pixel below equal the highlight colour exactly, with no background mixed
  // in.
  box.setStyle("highlightAlpha", 1);
  const Point centre = box.stageBounds().center();
  user.hover(centre);
  EXPECT_EQ(host.colorAt(centre), 0xFF0000u);
  user.hover(Point{250, 250});
  EXPECT_NE(host.colorAt(centre), 0xFF0000u);
}

TEST_F(FramesTest, TheBodiesTakeWhatTheBarsLeave) {
  auto& layout = show<MainLayout>();
  Observable<std::string> title;
  auto& area = layout.bottomItems().add<WorkArea>(title, "second");
  // Assigned after the area was built, so the text can appear only if the area follows the
  // observable.
  title = "First";
  EXPECT_TRUE(user.sees("First"));
  // The body starts at 63 and is 469 high, which ends it exactly at 532.
  EXPECT_EQ(area.bottomItems().stageBounds(), (Rect{0, 36 + 25 + 2, 313, 532 - 36 - 25 - 2}));

  layout.setBottomHeight(120);
  user.settle();
  EXPECT_EQ(area.height(), 120);
  layout.dropBottomItems();
  EXPECT_FALSE(user.sees("First"));
}

}  // namespace
}  // namespace qv
