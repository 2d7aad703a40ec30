/*
 * Checks scrolling by dragging, for containers that glide on after a release and for lists that
 * move by whole rows. Pointer events go straight to the stage, and time passes only when the
 * virtual clock is advanced, so speeds and timer ticks are exact. Both fixtures count clicks,
 * because a drag that scrolls must not also click, and several tests count timers to show that
 * nothing keeps running.
 */
#include "client/view/custcomps/HighLightBox.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/iscroller/TouchListScrollerManager.h"
#include "support/UiTest.h"
#include "ui/Label.h"

namespace qv {
namespace {

using Kind = PointerInput::Kind;
using ui::FILL;

/// Drives the pointer with no time passing in between, since speeds depend on it.
class DragTest : public test::UiTest {
protected:
  void send(Kind kind, double y, double x = 50) {
    stage().pointer().handle({kind, {x, y}});
    // Brings the layout up to date after each event without moving the clock, so the next event
    // meets current positions.
    stage().validate();
  }
  void drag(double fromY, double toY, double milliseconds = 0) {
    // All the time passes between press and move, and the release follows at the same spot and
    // moment. The speed is therefore the distance divided by the given milliseconds.
    send(Kind::Down, fromY);
    host.clock.advance(milliseconds);
    send(Kind::Move, toY);
    send(Kind::Up, toY);
  }

  int clicks = 0;
};

class ContainerDragTest : public DragTest {
protected:
  ContainerDragTest() {
    enableDragScrolling(box);
    content.onClick([this] { ++clicks; });
    // The content must be laid out before the scroll position is set, as the range of 2700 comes
    // from its height. Starting at 1000 leaves room in both directions.
    user.settle();
    box.setVerticalScrollPosition(1000);
  }

  /// How far the content moves down in the next tick.
  double tick() {
    const double before = box.verticalScrollPosition();
    // The tiny surplus makes the frame's timer fall due in spite of rounding.
    host.clock.advance(test::VirtualClock::FRAME + 1e-6);
    return before - box.verticalScrollPosition();
  }

  // The order matters: content is added to box, so box has to be initialised first.
  ui::VBox& box = show<ui::VBox>({.width = 200, .height = 300});
  ui::Component& content = box.add<ui::Component>({.width = FILL, .height = 3000});
};

TEST_F(ContainerDragTest, AFlickGlidesToARestAndClicksNothing) {
  // The time counts as 200 whole milliseconds: 0.5 pixels each, or 25 in 50. Every tick first
  // takes 5 percent off, giving 23.75, 22.5625 and so on. After 108 ticks the step is just under
  // 0.1 and the glide ends, some 473 pixels along.
  drag(100, 200, 200.1);
  for (const double step : {23.75, 22.5625, 21.434375}) EXPECT_NEAR(tick(), step, 1e-9);
  int ticks = 3;
  while (tick() > 0) ++ticks;
  EXPECT_EQ(ticks, 108);
  EXPECT_NEAR(box.verticalScrollPosition(), 1000 - 473, 0.5);
  EXPECT_EQ(host.clock.timerCount(), 0u);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ContainerDragTest, AHeldPointerMovesTheContentByItsDistanceUntilItLeaves) {
  send(Kind::Down, 100);
  EXPECT_EQ(tick(), 0);
  send(Kind::Move, 140);
  EXPECT_NEAR(tick(), 3.8, 1e-9);
  EXPECT_NEAR(tick(), 3.8, 1e-9);

  // Position 250 lies beyond the box's width of 200, which ends the drag like a release. The three
  // ticks so far make up the 50 milliseconds, and 40 less 5 percent is 38.
  send(Kind::Move, 140, 250);  // 40 pixels in 50 milliseconds.
  EXPECT_NEAR(tick(), 38, 1e-9);
  send(Kind::Up, 20, 250);
  // 36.1 is 38 less 5 percent, so the late release at 20 changed nothing.
  EXPECT_NEAR(tick(), 36.1, 1e-9);
}

TEST_F(ContainerDragTest, AReleaseInTheMillisecondOfItsPressComesToARest) {
  // No time passes between press and release, so a speed found by plain division would be
  // infinite. The checks ask for a rest strictly inside the range.
  drag(110, 100);
  host.clock.advance(3000);
  EXPECT_GT(box.verticalScrollPosition(), 1000);
  EXPECT_LT(box.verticalScrollPosition(), box.maxScrollPosition().y);
  EXPECT_EQ(host.clock.timerCount(), 0u);
}

TEST_F(ContainerDragTest, AShakyTapIsAClick) {
  drag(100, 102, 50);
  EXPECT_EQ(tick(), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ContainerDragTest, IgnoredControlsStartNoScrolling) {
  const auto scrolls = [&] {
    drag(100, 120, 200);
    const bool moved = tick() > 0;
    // Lets the glide run out, or its next tick would pass for scrolling in the following try.
    host.clock.advance(3000);
    return moved;
  };
  IPhoneScrollerManager::addIgnoreInstance(content);
  EXPECT_FALSE(scrolls());
  IPhoneScrollerManager::removeIgnoreInstance(content);
  EXPECT_TRUE(scrolls());

  // This control is ignored by its kind, without being registered, and it fills the content so
  // that the press lands on it.
  content.add<HighLightBox>({.width = FILL, .height = FILL});
  user.settle();
  EXPECT_FALSE(scrolls());
}

TEST_F(ContainerDragTest, OnlyTheInnermostAreaScrolls) {
  // With the box scrolled to 1000, the inner area lies at its top and the press at 150 falls into
  // both.
  auto& inner = content.add<ui::VBox>({.width = FILL, .height = 200, .top = 1000});
  inner.add<ui::Spacer>({.height = 900});
  enableDragScrolling(inner);
  user.settle();
  drag(150, 100, 200);
  EXPECT_EQ(tick(), 0);
  EXPECT_GT(inner.verticalScrollPosition(), 0);
}

TEST_F(ContainerDragTest, ScrollsOnlyWhileOnTheStage) {
  drag(100, 200, 200);
  auto taken = root().takeChild(box);
  EXPECT_EQ(host.clock.timerCount(), 0u);
  root().addChild(std::move(taken));
  user.settle();
  drag(100, 200, 200);
  EXPECT_GT(tick(), 0);
}

TEST_F(ContainerDragTest, ADestroyedContainerTakesItsManagerAlong) {
  auto& other = show<ui::VBox>();
  other.setScrolling(ui::Scrolling::Vertical);
  other.add<ui::Spacer>({.height = 900});
  IPhoneScrollerManager::addContainer(other);
  user.settle();
  send(Kind::Down, 100);
  // Makes sure that a timer runs at all, without which the zero below would prove nothing.
  ASSERT_EQ(host.clock.timerCount(), 1u);
  root().removeChild(other);
  user.settle();
  EXPECT_EQ(host.clock.timerCount(), 0u);
}

TEST_F(ContainerDragTest, ShowsAnOpenHandThatClosesOnThePress) {
  send(Kind::Move, 100);
  const auto open = box.cursorAt({}).value_or(Cursor{}).picture;
  send(Kind::Down, 100);
  const auto closed = box.cursorAt({}).value_or(Cursor{}).picture;
  EXPECT_TRUE(open && closed && open != closed);
  IPhoneScrollerManager::removeContainer(box);
  EXPECT_EQ(box.cursorAt({}), std::nullopt);
}

class ListDragTest : public DragTest {
protected:
  ListDragTest() {
    list.setRenderer([] { return ui::make<ui::Label>({.height = 40}); }, [](ui::Label&, int) {});
    list.setRowCount(20);
    list.setSelectable(true);
    list.on(ui::ListEvent::ITEM_CLICK, [this] { ++clicks; });
    enableDragScrolling(list);
    user.settle();
  }

  ui::ListView& list = show<ui::ListView>({.width = 200, .height = 200});
};

TEST_F(ListDragTest, MovesOneRowAStepAndThenSelectsNothing) {
  // Travel must exceed 10 pixels to move the list, and then moves it one row. With five of the 20
  // rows visible, 15 is the last position, so the drag from there goes nowhere and still counts as
  // a click.
  const struct {
    int from;
    double travel;
    int to;
  } cases[] = {{5, -11, 6}, {5, -35, 6}, {5, 11, 4}, {5, -10, 5}, {0, 15, 0}, {15, -15, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from row " << c.from << " by " << c.travel);
    list.setVerticalScrollPosition(c.from);
    user.settle();
    clicks = 0;
    drag(100, 100 + c.travel);
    EXPECT_EQ(list.verticalScrollPosition(), c.to);
    EXPECT_EQ(clicks, c.to == c.from ? 1 : 0);
  }
}

TEST_F(ListDragTest, ADragReleasedOutsideSwallowsNoLaterClick) {
  send(Kind::Down, 100);
  send(Kind::Move, 80);
  // The release falls below the 200 pixel list. It must still end the press, or the next move
  // would scroll and the next click be lost.
  send(Kind::Up, 400);
  send(Kind::Move, 20);
  EXPECT_EQ(list.verticalScrollPosition(), 1);
  drag(20, 20);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListDragTest, UnregisteringDuringAPressLetsGoOfEverything) {
  send(Kind::Down, 100);
  send(Kind::Move, 80);
  ASSERT_TRUE(root().hasEventListener(ui::PointerEvent::UP));
  TouchListScrollerManager::unregisterList(list);
  EXPECT_FALSE(root().hasEventListener(ui::PointerEvent::UP));
  send(Kind::Move, 40);
  EXPECT_EQ(list.verticalScrollPosition(), 1);
}

}  // namespace
}  // namespace qv
