/*
 * Checks scrolling boxes and the list view by wheel, scroll bar and keyboard. The box tests cover
 * the limits of the position, the room a bar takes and how nested boxes share the wheel. The list
 * tests cover rows made on demand, also with uneven heights, and what happens to positions and
 * focus when rows are reused or the data changes.
 */
#include "gallery/Gallery.h"
#include "support/UiTest.h"
#include "ui/Button.h"
#include "ui/ListView.h"
#include "ui/ScrollBar.h"

namespace qv::ui {
namespace {

using ScrollingTest = test::UiTest;

TEST_F(ScrollingTest, ABoxScrollsByWheelBarAndKeys) {
  gallery::showPage("scrolling");
  auto& box = user.find<VBox>("box");
  user.wheel(box, 50);
  EXPECT_EQ(box.verticalScrollPosition(), 50);
  // Far more than the 50 scrolled before, so the position must stop at 0.
  user.wheel(box, -500);
  EXPECT_EQ(box.verticalScrollPosition(), 0);
  EXPECT_FALSE(user.sees("Line 30"));

  // The drag strays 30 sideways off the bar and must still scroll to the end.
  user.drag(user.all<ScrollBar>().at(0)->localToStage({4, 18}), {-30, 300});
  EXPECT_EQ(box.verticalScrollPosition(), box.maxScrollPosition().y);
  EXPECT_TRUE(user.sees("Line 30"));

  user.press(Key::Tab);
  user.press(Key::Home);
  EXPECT_EQ(box.verticalScrollPosition(), 0);
}

TEST_F(ScrollingTest, TheBarTakesRoomOnlyWhileNeededAndTabRevealsAControl) {
  auto& box = show<VBox>({.width = 200, .height = 100});
  box.setScrolling(Scrolling::Vertical);
  auto& filler = box.add<Spacer>({.width = FILL, .height = 400});
  box.add<Button>("Far down");
  user.press(Key::Tab);
  EXPECT_TRUE(user.sees("Far down"));
  // The filler takes the full width, so being narrower than 200 shows that the bar has taken its
  // share. Once the content fits, the width returns to 200 and the position to 0.
  EXPECT_LT(filler.width(), 200);

  filler.setHeight(10);
  user.settle();
  EXPECT_EQ(filler.width(), 200);
  EXPECT_EQ(box.verticalScrollPosition(), 0);
}

TEST_F(ScrollingTest, TheWheelPassesToTheOuterBoxAtTheInnerOnesEnd) {
  auto& outer = show<VBox>({.width = 200, .height = 100});
  auto& inner = outer.add<VBox>({.width = FILL, .height = 80});
  // A spacer of 100 in a box of 80 leaves 20 to scroll. The first wheel of 30 reaches that end
  // without moving the outer box; the second passes on in full.
  inner.add<Spacer>({.height = 100});
  outer.add<Spacer>({.height = 300});
  outer.add<Button>("Last").onClick([&] { outer.setName("clicked"); });
  for (auto* box : {&outer, &inner}) box->setScrolling(Scrolling::Vertical);

  user.wheel(inner, 30);
  EXPECT_EQ(outer.verticalScrollPosition(), 0);
  user.wheel(inner, 30);
  EXPECT_EQ(outer.verticalScrollPosition(), 30);
  user.click("Last");
  EXPECT_EQ(outer.name(), "clicked");
}

TEST_F(ScrollingTest, AListOfTenThousandMakesOnlyTheRowsInSight) {
  gallery::showPage("scrolling");
  auto& list = user.find<ListView>();
  // Rows are 20 high, so this goes 500 rows down.
  user.wheel(list, 20 * 500);
  user.click("Entry 505");
  EXPECT_TRUE(user.sees("Chose 505"));

  user.press(Key::End);
  // The last row has to end exactly where the bottom padding begins.
  EXPECT_EQ(user.find("Entry 10000").stageBounds().bottom(), list.stageBounds().bottom() - list.style().padding.bottom);
  user.press(Key::Up);
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Chose 9999"));

  const Rect bar = user.find<ScrollBar>().stageBounds();
  // After End the thumb lies at the bottom of the bar, so the drag starts there and pulls it past
  // the top.
  user.drag(Point{bar.center().x, bar.bottom() - 18}, {0, -400});
  EXPECT_EQ(list.verticalScrollPosition(), 0);
  // The number of children depends on the height of the list and not on its ten thousand entries.
  EXPECT_LE(list.childCount(), list.height() / 20 + 3);
}

class UnevenListTest : public test::UiTest {
protected:
  UnevenListTest() {
    list.setRenderer([] { return make<Button>(); },
                     [this](Button& row, int index) {
                       // The prefix is read whenever a row is filled, so a test can change it and
                       // see which rows were filled again.
                       row.setLabel(prefix + std::to_string(index));
                       // Every third row is 70 high and the others 25, so a row's place cannot be
                       // had by multiplying its index.
                       row.setHeight(index % 3 == 0 ? 70 : 25);
                     });
    list.setRowCount(30);
  }

  std::string prefix = "Row ";
  ListView& list = show<ListView>({.width = 200, .height = 150});
};

TEST_F(UnevenListTest, RowsMeetAndTheEndsAreFlush) {
  for (double pixels : {37, 500, -113, 9999}) {
    user.wheel(list, pixels);
    // The scroll position serves as the index of the first row to compare, and the walk ends where
    // the next row has no view.
    for (int row = list.verticalScrollPosition(); list.rowAt(row + 1); ++row) {
      EXPECT_EQ(list.rowAt(row)->bounds().bottom(), list.rowAt(row + 1)->bounds().y);
    }
  }
  EXPECT_EQ(list.rowAt(29)->bounds().bottom(), 150);
  user.wheel(list, -9999);
  EXPECT_EQ(list.rowAt(0)->bounds().y, 0);
}

TEST_F(UnevenListTest, NewDataRefillsTheRowsEvenFromBeyondItsEnd) {
  user.scrollTo("Row 29", list);
  prefix = "New ";
  // The list stands at its end, beyond the new count, and must come back to row 0. The two rows
  // take 70 + 25 = 95 of the 150, so no bar is needed.
  list.setRowCount(2);
  EXPECT_EQ(user.texts(), (std::vector<std::string>{"New 0", "New 1"}));
  EXPECT_TRUE(user.all<ScrollBar>().empty());
  list.setRowCount(0);
  EXPECT_TRUE(user.texts().empty());
}

TEST_F(UnevenListTest, TabReachesEveryRowInBothDirections) {
  const auto focusedRow = [&] { return stage().focus().focused()->closest<Button>()->label(); };
  for (int row = 0; row < 30; ++row) {
    user.press(Key::Tab);
    ASSERT_EQ(focusedRow(), "Row " + std::to_string(row));
  }
  // The focus is on row 29 after the first loop, so the first step back leads to row 28.
  for (int row = 28; row >= 0; --row) {
    user.press("Shift+Tab");
    ASSERT_EQ(focusedRow(), "Row " + std::to_string(row));
  }
}

TEST_F(UnevenListTest, TheFocusDoesNotPassToAnotherRowWithItsView) {
  user.click("Row 1");
  // This moves row 1 out of sight. Its view may then serve another row, so the focus has to go to
  // the list itself.
  user.wheel(list, 600);
  EXPECT_EQ(stage().focus().focused(), &list);
}

}  // namespace
}  // namespace qv::ui
