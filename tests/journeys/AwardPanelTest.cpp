/*
 * Works the award panels of a calculator result with keyboard and mouse, and checks the focus, the
 * chosen program and the room for large figures. The fixture signs in on a web page whose start
 * options name a stored request, so a result is there without a search. Each test calls
 * openFirstItem before it touches a strip.
 */
#include "client/view/calculator/ProgramAwardRenderer.h"
#include "support/AppTest.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

/// The page's stored flight, with its first teaser about to be opened.
class AwardPanel : public AppTest {
protected:
  AwardPanel() {
    setStartOptions("{'style': {'state': '1'}, 'extraData': {'requestId': 1001}}");
    startSignedIn(HostKind::Web);
  }

  // Clicks the component two levels above the first renderer, then lets the delay of SmartImage
  // pass so that pictures can be there for a screenshot.
  void openFirstItem() {
    user.click(*user.all<ProgramAwardRenderer>().front()->parent()->parent());
    user.wait(SmartImage::LOAD_DELAY);
  }
  // Gives up after 30 presses, so a target that Tab cannot reach fails the assertion instead of
  // looping for ever. That assertion ends only this helper, and the test goes on.
  void tabTo(ui::Component& target) {
    for (int i = 0; i < 30 && ui::Stage::current().focus().focused() != &target; ++i) user.press("Tab");
    ASSERT_EQ(ui::Stage::current().focus().focused(), &target);
  }
};

TEST_F(AwardPanel, EitherPanelOpensIntoViewAndTheKeyboardIsEnough) {
  openFirstItem();
  // The strip to open, the program to choose in its panel, and the name of the picture.
  const std::array<const char*, 3> panels[] = {{"selectProgram", "Borealine Glow", "calculator-award-panel"},
                                               {"selectEliteProgram", "Aurelian Laurels", "calculator-elite-panel"}};
  for (const auto& [strip, program, picture] : panels) {
    tabTo(user.find(strip));
    user.press("Return");
    EXPECT_TRUE(user.sees("Ticket class:"));
    EXPECT_TRUE(user.sees("Solmara Sunrays"));
    tabTo(user.find<AwardViewItem>(program).selector.radioButton());
    user.press("Space");
    user.screenshot(picture);
    tabTo(user.find("x"));
    user.press("Return");
    EXPECT_EQ(ResultDictionary(model().resultData).program(model().selectedLPId.get()).name(), program);
    // Closing must hand the focus back to the strip, from where the next round tabs on.
    EXPECT_EQ(ui::Stage::current().focus().focused(), &user.find(strip));
  }
}

TEST_F(AwardPanel, AnArrowThatGoesLeavesTheFocusOnTheLastRow) {
  openFirstItem();
  user.click("selectProgram");
  auto& arrow = user.find<ArrowDown>();
  arrow.setFocus();
  // Two presses reach the end of the list, where the arrow hides although it holds the focus.
  for (int i = 0; i < 2; ++i) user.press("Return");
  ASSERT_FALSE(arrow.visible());
  EXPECT_EQ(ui::Stage::current().focus().focused(), &user.all<AwardViewItem>().back()->selector.radioButton());
  user.screenshot("calculator-panel-scrolled");
}

TEST_F(AwardPanel, LongNamesLeaveRoomForLargeFigures) {
  const ResultData result{model().resultData->record.clone()};
  // This handle shares the record of the cloned result, so what is set here shows up in result.
  const Value program = ResultDictionary(result).program("_101").record;
  program.set("lpName", "Aurelian Laurels Worldwide Frequent Traveller Club");
  program["userData"].set("total", 11'234'567);
  result.dictionary()["airlines"]["_1"].set("airlineName", "Aurelian Intercontinental and Regional Airways");
  awardOf("_101", FlightGroup{result.flightGroups().at(0)}.awards("_12"))
      .record["totalAwardWithBonuses"]
      .set("mfs", 1'234'567);
  model().resultData = result;
  user.settle();

  openFirstItem();
  user.screenshot("calculator-large-figures");
  user.click("selectProgram");
  user.hover(user.all<GraphRow>().front()->globalExtraPoint());
  user.screenshot("calculator-large-figures-panel");
  // The last figure is the sum of the account and the award: 11,234,567 + 1,234,567 = 12,469,134.
  for (const char* figure : {"+1,234,567 mi", "1,234,567 mi", "15 Million", "12,469,134"}) {
    EXPECT_FALSE(user.find<ui::Label>(figure).isTruncated()) << figure;
  }
}

}  // namespace
}  // namespace qv::test
