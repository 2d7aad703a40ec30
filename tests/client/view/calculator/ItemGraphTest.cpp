/*
 * Drives the scrolling list of programs in the award panel through its arrows, wheel, keys and
 * pointer. Data goes in through setData, which starts the list afresh, or through updateItems,
 * which changes the rows in place; both must leave scale, bars and labels in agreement. Three rows
 * fit into the graph's height, which is where the expected top rows come from.
 */
#include <gmock/gmock.h>

#include "client/view/calculator/award/ItemGraph.h"
#include "support/UiTest.h"

namespace qv::test {
namespace {

class ItemGraphTest : public UiTest {
protected:
  /// "Program 0" holds 1,000, "Program 1" 2,000 and so on; each earns 800.
  static std::vector<ItemGraphVO> programs(int count, int selected = 0) {
    std::vector<ItemGraphVO> items;
    for (int i = 0; i < count; ++i) {
      items.push_back({.id = "_" + std::to_string(i),
                       .label = "Program " + std::to_string(i),
                       .baseValue = 1000.0 * (i + 1),
                       .extraValue = 800,
                       .unit = "mi",
                       .selected = i == selected});
    }
    return items;
  }

  // Needs an existing child of that name, since the result is dereferenced unchecked.
  bool hasArrow(const char* name) { return graph.childNamed(name)->visible(); }

  ItemGraph& graph = show<ItemGraph>({.width = 270, .height = 194});
};

// A selection among the first three rows leaves the list at its top. Otherwise the selected row
// comes second, unless the list ends sooner: row 3 of 7 gives top 2, while row 6 of 7 would give 5
// and is held at 7 - 3 = 4. The cases share one graph, so each also has to replace the position of
// the one before.
TEST_F(ItemGraphTest, StartsWithTheSelectedRowInView) {
  const struct {
    int count, selected, top;
    bool more;
  } cases[] = {{3, 2, 0, false}, {7, 2, 0, true}, {7, 3, 2, true}, {7, 6, 4, false}, {5, 3, 2, false}};
  for (const auto& [count, selected, top, more] : cases) {
    graph.setData(programs(count, selected));
    EXPECT_TRUE(user.sees("Program " + std::to_string(selected)));
    EXPECT_EQ(graph.topIndex(), top);
    EXPECT_EQ(hasArrow("awardArrowUp"), top > 0);
    EXPECT_EQ(hasArrow("awardArrowDown"), more);
  }
  graph.setData({});
  EXPECT_THAT(user.texts(), testing::ElementsAre("0", "5", "10"));
  EXPECT_EQ(graph.getSelectedProgramId(), "");
}

TEST_F(ItemGraphTest, ScrollsByArrowsWheelAndKeys) {
  graph.setData(programs(6));
  user.patient = false;
  // Three steps reach the last possible top row, 6 - 3 = 3, even when the clicks follow one
  // another quickly.
  for (int i = 0; i < 3; ++i) user.click("awardArrowDown");
  EXPECT_EQ(graph.topIndex(), 3);
  user.patient = true;
  EXPECT_TRUE(user.sees("Program 5"));
  EXPECT_FALSE(user.sees("Program 2"));

  user.wheel("Program 4", -40);
  EXPECT_TRUE(user.sees("Program 2"));

  graph.setData(programs(6));
  user.settle();
  // The last row in view, so Tab has to move on to a row that is still outside and bring it in.
  user.find<AwardViewItem>("Program 2").selector.radioButton().setFocus();
  user.press("Tab");
  user.press("Space");
  EXPECT_TRUE(user.sees("Program 3"));
  EXPECT_EQ(graph.getSelectedProgramId(), "_3");
}

TEST_F(ItemGraphTest, ABonusThatOutgrowsTheScaleRedrawsEveryBar) {
  auto items = programs(2);
  // Together with the 800 earned this makes 9,800, which just fits the scale to 10,000. The bonus
  // of 500 lifts it to 10,300 and the scale to 12,000, so the unchanged first program gets a
  // shorter bar.
  items[1].baseValue = 9'000;
  graph.setData(items);
  EXPECT_TRUE(user.sees("10,000"));
  const double before = user.find<GraphRow>("Program 0").globalBasePoint().x;

  graph.updateItems([](ItemGraphVO& item) { item.bonusValue = item.id == "_1" ? 500 : 0; });
  EXPECT_TRUE(user.sees("12,000"));
  EXPECT_TRUE(user.sees("1,300 mi"));
  EXPECT_LT(user.find<GraphRow>("Program 0").globalBasePoint().x, before);
}

TEST_F(ItemGraphTest, TheCursorShowsTheValueAtTheNearestBarEnd) {
  auto items = programs(3);
  // A missing number gives an empty label, not a zero.
  items[2].extraValue = NAN;
  graph.setData(items);
  EXPECT_EQ(user.find<AwardViewItem>("Program 2").label.text(), "");

  auto& row = user.find<GraphRow>("Program 1");
  // Both pointer positions are a few pixels off the bar's end, so the nearest end has to be found,
  // and the second value must replace the first.
  user.hover(row.globalBasePoint() + Point{-9, 6});
  EXPECT_TRUE(user.sees("2,000"));
  user.hover(row.globalExtraPoint() + Point{9, -6});
  EXPECT_TRUE(user.sees("2,800"));
  EXPECT_FALSE(user.sees("2,000"));
}

}  // namespace
}  // namespace qv::test
