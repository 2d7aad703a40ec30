/*
 * Checks a box of expandable items in which opening one closes the other, with timed transitions
 * in between. The fixture writes the events of the items and of the box into one log, so tests can
 * compare the exact order across both. Time is virtual: user.settle() or user.wait() has to run
 * before the end of a transition can be seen.
 */
#include "client/view/custcomps/DataItemExpandable.h"
#include "client/view/custcomps/ExpandableItemsVBox.h"
#include "support/UiTest.h"

namespace qv {
namespace {

using Log = std::vector<std::string>;
using Item = DataItemExpandable<std::string>;

// Two extra frames let the last tick fall after the nominal end.
constexpr double TRANSITION = ItemExpandable::TRANSITION_DURATION + 2 * test::VirtualClock::FRAME;

class Body : public ui::Label, public IDataProvider<std::string> {
public:
  const std::string& dataProvider() const override { return data_; }
  // Shows the text from the member that has just taken it over, as the parameter is empty by then.
  void setDataProvider(std::string data) override { setText(data_ = std::move(data)); }

private:
  std::string data_;
};

class ExpandableItemsTest : public test::UiTest {
protected:
  ExpandableItemsTest() {
    box.on(ItemSelectionEvent::SELECTION_CHANGED, [this](ItemSelectionEvent& event) {
      log.push_back("selected " + (event.selectedItem ? event.selectedItem->itemLabel.get() : "none"));
    });
    user.settle();
  }

  Item& addItem(const std::string& label) {
    auto& item = box.add<Item>();
    item.itemLabel = label;
    item.setExpandedRenderer(Item::rendererClass<Body>());
    item.setDataProvider("Body of " + label);
    for (const auto type :
         {ItemEvent::ITEM_EXPAND, ItemEvent::ITEM_EXPANDED, ItemEvent::ITEM_COLLAPSE, ItemEvent::ITEM_COLLAPSED}) {
      // Copies the label into the listener, since the argument of addItem is gone by the time an
      // event comes.
      item.on(type, [=, this] { log.push_back(label + " " + std::string(type.name)); });
    }
    return item;
  }
  // Empties the log as it hands it over, so each comparison covers just the events since the last
  // one.
  Log takeLog() { return std::exchange(log, {}); }

  Log log;
  // Must stay ahead of the items, whose initialisers call addItem and add to this box.
  ExpandableItemsVBox& box = show<ExpandableItemsVBox>();
  Item& a = addItem("A");
  Item& b = addItem("B");
};

TEST_F(ExpandableItemsTest, ClicksOpenAndCloseAnItem) {
  user.click("A");
  EXPECT_EQ(takeLog(), (Log{"A itemExpand", "selected A", "A itemExpanded"}));
  EXPECT_EQ(user.texts(), (Log{"A", "Body of A", "B"}));
  EXPECT_EQ(a.height(), 274);
  // Expanding an open item is silent: the next log begins with the collapse.
  a.expand();
  a.setExpandedAreaHeight(a.fittingAreaHeight());
  user.settle();
  EXPECT_EQ(b.bounds().y, a.rendererComponent()->stageBounds().bottom());

  user.click("A");
  EXPECT_EQ(takeLog(), (Log{"A itemCollapse", "selected none", "A itemCollapsed"}));
  EXPECT_EQ(user.texts(), (Log{"A", "B"}));
  EXPECT_EQ(a.height(), 30);
}

// Focus stays on the row while its body opens and closes, so a second Enter closes A and a single
// Tab leads to B.
TEST_F(ExpandableItemsTest, TheKeyboardKeepsItsPlace) {
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Body of A"));
  user.press(Key::Enter);
  EXPECT_FALSE(user.sees("Body of A"));
  user.press(Key::Tab);
  user.press(Key::Space);
  EXPECT_TRUE(user.sees("Body of B"));
}

TEST_F(ExpandableItemsTest, AnItemWaitsOnlyWhileAnotherCloses) {
  user.click("A");
  takeLog();
  b.expand();
  EXPECT_EQ(takeLog(), (Log{"B itemExpand", "A itemCollapse", "selected none", "selected B"}));
  // B announces itself at once but stays at its closed height of 30 while A shrinks.
  user.wait(390);
  EXPECT_EQ(b.height(), 30);
  user.wait(10 + TRANSITION);
  EXPECT_EQ(takeLog(), (Log{"A itemCollapsed", "B itemExpanded"}));

  user.click("B");
  // B is closing by itself here, so it reopens with no wait for another item.
  b.expand();
  user.wait(TRANSITION);
  EXPECT_EQ(b.height(), 274);
}

TEST_F(ExpandableItemsTest, EachChangeOfStateEndsTheOtherTransitionAndItsDelay) {
  user.click("A");
  a.collapse();
  user.wait(100);
  const double halfway = a.height();
  // Turning back midway goes on from the current height. The long wait then shows that the
  // abandoned collapse does not hide the body later.
  a.expand();
  EXPECT_EQ(a.height(), halfway);
  user.wait(1000);
  EXPECT_EQ(user.texts(), (Log{"A", "Body of A", "B"}));

  b.expand();
  user.wait(100);
  takeLog();
  // B is still waiting for A to close. Its pending opening must be dropped, while A's collapse
  // runs to its end.
  b.collapse();
  user.wait(1000);
  EXPECT_EQ(takeLog(), (Log{"B itemCollapse", "selected none", "A itemCollapsed", "B itemCollapsed"}));
  EXPECT_EQ(user.texts(), (Log{"A", "B"}));
}

TEST_F(ExpandableItemsTest, AStateOfASubclassLeavesTheItemOpenToGrowFromThere) {
  a.setExpandedAreaHeight(170);
  a.expand();
  // The number stands for a state the base class does not know. The item then counts as open, so
  // expand() grows it from 170 to 340 instead of starting at the closed height.
  a.setState(3);
  user.settle();
  a.setExpandedAreaHeight(340);
  a.expand();
  EXPECT_EQ(a.height(), 170);
  user.settle();
  EXPECT_EQ(a.height(), 340);
}

TEST_F(ExpandableItemsTest, HidesClearsAndShowsItsChildren) {
  box.add<ui::Label>("Footnote");
  user.click("A");
  takeLog();
  box.hideItems();
  // Hiding cuts the collapse short, so no "itemCollapsed" follows, and the empty selection is
  // announced twice.
  EXPECT_EQ(takeLog(), (Log{"A itemCollapse", "selected none", "selected none"}));
  EXPECT_TRUE(user.texts().empty());
  box.clearItems();
  EXPECT_EQ(b.rendererInstance()->dataProvider(), "");
  box.showItems(1);
  EXPECT_EQ(user.texts(), Log{"A"});
  // A count beyond the number of children shows them all, including the label that is no item.
  box.showItems(9);
  EXPECT_EQ(user.texts(), (Log{"A", "B", "Footnote"}));
}

TEST_F(ExpandableItemsTest, ForgetsItemsThatAreGone) {
  user.click("A");
  // Holding the removed item keeps b valid. Its expansion must no longer close A in the box it has
  // left.
  const auto taken = box.takeChild(b);
  b.expand();
  EXPECT_EQ(box.currentExpanded(), &a);
  box.removeChild(a);
  user.settle();
  EXPECT_EQ(box.currentExpanded(), nullptr);
}

TEST_F(ExpandableItemsTest, ATallBodyScrollsByDragging) {
  a.rendererComponent()->setHeight(900);
  user.click("A");
  user.drag(Point{100, 200}, {0, -80});
  user.wait(500);
  EXPECT_LT(a.rendererComponent()->stageBounds().y, 0);
}

TEST_F(ExpandableItemsTest, ADisabledRowIsDimmedAndTakesNoClick) {
  auto& row = user.find<ItemCollapsed>("A");
  row.setEnabled(false);
  user.click(row.stageBounds().center());
  EXPECT_EQ(row.items().alpha(), 0.3);
  EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace qv
