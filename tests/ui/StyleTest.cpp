/*
 * Checks which style rule wins, what children inherit and how states change the look. Each test
 * adds a small sheet to the stage and then reads the resulting properties, sizes or pixels.
 */
#include "support/UiTest.h"
#include "ui/Button.h"

namespace qv::ui {
namespace {

using StyleTest = test::UiTest;

TEST_F(StyleTest, TypeThenNamesThenOwnPropertiesWin) {
  // The sheet lists its rules against their rank, so that mere order cannot give the expected
  // result. "second" wins over "first" because the label names it later.
  stage().addStyles(R"({".second": {"b": "second"}, ".first, .other": {"b": "first", "c": "first", "d": "first"},
                        "Label": {"a": "type", "c": "type"}, "*": {"a": "any", "e": "any"}})");
  auto& label = show<Label>({.style = "first second"});
  label.setStyle("d", "own");
  const std::pair<const char*, const char*> expected[] = {
      {"a", "type"}, {"b", "second"}, {"c", "first"}, {"d", "own"}, {"e", "any"}};
  for (const auto& [property, source] : expected) EXPECT_EQ(label.style()[property].text(), source);

  // An empty value takes the label's own property away, and the sheet's value shows again.
  label.setStyle("d", {});
  EXPECT_EQ(label.style()["d"].text(), "first");
}

TEST_F(StyleTest, TextPropertiesAreInheritedAndALaterSheetRestyles) {
  auto& box = show<VBox>({.style = "outer"});
  auto& label = box.add<VBox>().add<Label>("Words");
  user.settle();
  ASSERT_TRUE(stage().addStyles(R"({".outer": {"fontSize": 20, "padding": 7}})"));
  EXPECT_FALSE(stage().addStyles(R"({".outer": )"));
  user.settle();
  EXPECT_EQ(label.height(), 24);
  // The font size reaches the label through the box between, but the padding does not: inherited,
  // it would put the label at 14, 14.
  EXPECT_EQ(label.stageBounds().origin(), (Point{7, 7}));
}

TEST_F(StyleTest, StatesFollowThePointer) {
  // The plain rule comes last and must still give way to those for states.
  stage().addStyles(R"({".tile:over": {"backgroundColor": "#000002"}, ".tile:down": {"backgroundColor": "#000003"},
                        ".tile:disabled": {"backgroundColor": "#000004", "opacity": 1},
                        ".tile": {"backgroundColor": "#000001"}})");
  auto& tile = show<Canvas>({.style = "tile", .width = 50, .height = 50});
  const auto color = [&] {
    user.settle();
    return host.colorAt({5, 5});
  };
  EXPECT_EQ(color(), 1u);
  user.hover(tile);
  EXPECT_EQ(color(), 2u);
  user.mouseDown(tile);
  EXPECT_EQ(color(), 3u);
  // The button is still held, but away from the tile the plain colour returns.
  user.hover(Point{200, 200});
  EXPECT_EQ(color(), 1u);
  user.mouseUp();
  tile.setEnabled(false);
  user.hover(tile);
  EXPECT_EQ(color(), 4u);
}

}  // namespace
}  // namespace qv::ui
