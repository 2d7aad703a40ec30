/*
 * Checks the geometry of boxes and canvases, the stacking order of children, and the notices
 * components send as they are shown, hidden and removed. The layout tests build small trees with
 * fixed sizes, let them settle and compare exact bounds. The life cycle tests record events or
 * hold a weak reference to see what happened, and when.
 */
#include <gmock/gmock.h>

#include "support/UiTest.h"
#include "ui/Button.h"
#include "ui/ViewStack.h"

namespace qv::ui {
namespace {

using LayoutTest = test::UiTest;
using LifeCycleTest = test::UiTest;
using testing::ElementsAre;

TEST_F(LayoutTest, ChildrenInPercentShareWhatTheOthersLeave) {
  // The row is 200 wide with gaps of 10. A percentage is taken of the width without the gaps: half
  // of 190 is 95. Two filling children beside one of 79 share 200 - 20 - 79 = 101 in whole pixels,
  // as 51 and 50. A child held at 30 by its maximum leaves 160 to the other, and an absent child
  // takes neither width nor gap.
  const struct {
    std::vector<Props> children;
    std::vector<double> widths;
  } cases[] = {
      {{{.width = 50}, {.width = FILL}}, {50, 140}},
      {{{.width = percent(50)}, {.width = 10}}, {95, 10}},
      {{{.width = FILL}, {.width = FILL}, {.width = 79}}, {51, 50, 79}},
      {{{.width = FILL, .maxWidth = 30}, {.width = FILL}}, {30, 160}},
      {{{.width = FILL}, {.width = FILL, .minWidth = 150}}, {40, 150}},
      {{{.width = 300}, {.width = FILL}}, {300, 0}},
      {{{.width = 50, .present = false}, {.width = FILL}}, {0, 200}},
  };
  for (const auto& [children, expected] : cases) {
    auto& row = root().add<HBox>({.width = 200, .gap = 10});
    for (const Props& props : children) row.add<Spacer>(props);
    user.settle();
    std::vector<double> widths;
    for (const auto* child : row.children()) widths.push_back(child->bounds().width);
    EXPECT_EQ(widths, expected);
  }
}

TEST_F(LayoutTest, ABoxPadsSpacesAlignsAndFollowsItsChildren) {
  // The insets run top, right, bottom, left. The column is 4 + 100 + 2 = 106 wide and 1 + 10 + 5 +
  // 20 + 3 = 39 high. Aligned to the end, the narrow child starts at 4 + 100 - 40 = 64.
  auto& column = show<VBox>({.padding = Insets{1, 2, 3, 4}, .gap = 5, .align = Align::End});
  auto& wide = column.add<Spacer>({.width = 100, .height = 10});
  auto& narrow = column.add<Spacer>({.width = 40, .height = 20});
  user.settle();
  EXPECT_EQ(column.bounds(), (Rect{0, 0, 106, 39}));
  EXPECT_EQ(narrow.bounds(), (Rect{64, 16, 40, 20}));

  wide.setVisible(false);
  user.settle();
  EXPECT_EQ(narrow.bounds().y, 16) << "hidden, it keeps its room";
  // Absent, it gives up its room and its gap: 40 + 6 wide and 20 + 4 high remain.
  wide.setPresent(false);
  user.settle();
  EXPECT_EQ(column.bounds(), (Rect{0, 0, 46, 24}));

  // Changed while absent, the height must count on return: 1 + 30 + 5 = 36.
  wide.setHeight(30);
  wide.setPresent(true);
  column.validateNow();
  EXPECT_EQ(narrow.bounds().y, 36) << "a change made while it was away counts";
}

TEST_F(LayoutTest, ACanvasPlacesByEdgesAndCentres) {
  auto& canvas = show<Canvas>({.width = 220, .height = 120, .padding = Insets{10, 10, 10, 10}});
  // The padding leaves an area of 200 by 100 that starts at 10, 10, and edges are measured from
  // it. With right = 5 and a width of 20, x is 210 - 5 - 20 = 185. Centring a width of 21 gives
  // 99.5, which becomes 99.
  const std::pair<Props, Rect> cases[] = {
      {{.width = 20, .height = 10, .right = 5, .bottom = 5}, {185, 95, 20, 10}},
      {{.left = 5, .right = 15, .top = 0, .bottom = 50}, {15, 10, 180, 50}},
      {{.width = 21, .height = 10, .horizontalCenter = 0, .verticalCenter = -5}, {99, 50, 21, 10}},
      {{.width = percent(50), .height = FILL, .top = 20}, {10, 30, 100, 80}},
  };
  for (const auto& [props, bounds] : cases) {
    auto& child = canvas.add<Spacer>(props);
    child.validateNow();
    EXPECT_EQ(child.bounds(), bounds);
  }
}

TEST_F(LayoutTest, TheLastChildLiesOnTopForTheEyeAndForThePointer) {
  auto& canvas = show<Canvas>();
  std::string clicked;
  const auto make = [&](const char* color) {
    auto tile = ui::make<Canvas>({.width = 50, .height = 50});
    tile->setStyle("backgroundColor", color);
    tile->onClick([&clicked, color] { clicked = color; });
    return tile;
  };
  canvas.addChild(make("#FF0000"));
  // Index 0 puts blue beneath red, although it was added later.
  auto& blue = canvas.addChild(make("#0000FF"), 0);
  user.click(Point{20, 20});
  EXPECT_EQ(clicked, "#FF0000");
  EXPECT_EQ(host.colorAt({20, 20}), 0xFF0000u);

  canvas.setChildIndex(blue, 1);
  user.click(Point{20, 20});
  EXPECT_EQ(clicked, "#0000FF");
  EXPECT_EQ(host.colorAt({20, 20}), 0x0000FFu);
}

TEST_F(LifeCycleTest, PagesAreCompletedOnceAndToldWhenTheStackSwitches) {
  std::vector<std::string> notices;
  auto& stack = root().add<ViewStack>({.width = FILL, .height = FILL});
  const auto addPage = [&](const std::string& name) {
    auto& page = stack.addPage<Label>(name);
    for (auto type : {UiEvent::CREATION_COMPLETE, UiEvent::SHOW, UiEvent::HIDE}) {
      // The name and type are captured by value, because the handler runs after addPage() has
      // returned.
      page.on(type, [&notices, name, type] { notices.push_back(name + " " + std::string(type.name)); });
    }
    return &page;
  };
  auto* first = addPage("first");
  stack.setSelectedChild(first);
  user.settle();
  stack.setSelectedChild(addPage("second"));
  EXPECT_THAT(user.texts(), ElementsAre("second"));
  stack.setSelectedChild(first);
  EXPECT_THAT(user.texts(), ElementsAre("first"));
  // The second page is completed only when it is first selected, after the first was hidden.
  // Returning to the first brings a show but no second completion.
  EXPECT_THAT(notices, ElementsAre("first creationComplete", "first show", "first hide", "second creationComplete",
                                   "second show", "second hide", "first show"));
}

TEST_F(LifeCycleTest, WhatIsRemovedByItsOwnHandlerOutlivesTheHandler) {
  auto& dialog = show<VBox>();
  // A weak reference shows when the button is destroyed without keeping it alive: it must still
  // hold inside the handler that removes the dialog, and be empty after the click.
  const Weak<Button> button = &dialog.add<Button>("Close");
  button->onClick([&] {
    root().removeChild(dialog);
    EXPECT_TRUE(button);
  });
  user.click("Close");
  EXPECT_FALSE(button);
  EXPECT_TRUE(host.clock.isIdle());
}

}  // namespace
}  // namespace qv::ui
