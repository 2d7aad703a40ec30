/*
 * Checks how tier graphs turn numbers into pixels, first through the plain functions and then
 * through the controls built on them. scaleTiers places a tick for each tier, measureBars
 * interpolates the account and trip bars between those ticks, and placeLabels arranges the
 * captions around them. The control tests then confirm the same widths on screen, and that the
 * elite view feeds its graphs from a service record.
 */
#include <cmath>

#include "client/messages/MessageStore.h"
#include "client/view/offerinfo/TriGraph.h"
#include "core/Json.h"
#include "support/UiTest.h"

namespace qv {
namespace {

using Arrow = TierBars::Arrow;
using Numbers = std::vector<double>;

// A failed ASSERT leaves just this helper, not the calling test, but it does keep the loop from
// reading past the shorter list.
void expectNear(const Numbers& actual, const Numbers& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.01) << "at " << i;
}

// The last tick stays 40 short of the bar's end, leaving room for values beyond the top tier: 230
// - 40 = 190, in three steps of 63.33. With six tiers the first tick is at 20 and the rest follow
// in steps of 33.4. A bar without width puts the ticks at 0 instead of below it.
TEST(TierScale, SpacesTheTiersEvenly) {
  expectNear(scaleTiers({100, 200, 300}, 230, false).ticks(), {63.33, 126.67, 190});
  expectNear(scaleTiers({0, 100, 200, 300}, 230, true).ticks(), {0, 63.33, 126.67, 190});
  expectNear(scaleTiers({10, 20, 30, 40, 50, 60}, 230, false).ticks(), {20, 53.4, 86.8, 120.2, 153.6, 187});
  expectNear(scaleTiers({100}, 230, true).ticks(), {190});
  expectNear(scaleTiers({100, 200}, 0, false).ticks(), {0, 0});
}

// Values are interpolated between neighbouring ticks, not over the whole bar: 120 lies a fifth of
// the way from 100 to 200, so it ends at 63.33 + 0.2 * 63.33 = 76. The trip bar is the distance
// from there to the end of the total, here 240 at 152, which gives another 76.
TEST(TierScale, MeasuresTheBars) {
  const TierScale plain = scaleTiers({100, 200, 300}, 230, false);
  const TierScale fromZero = scaleTiers({0, 100, 200, 300}, 230, true);
  const TierScale lateStart = scaleTiers({100, 200}, 230, true);
  // Two tiers of the same value leave a step without length. A total of 200 lies halfway from the
  // second 100 at 126.67 to 300 at 190, so it ends at 158.33.
  const TierScale twins = scaleTiers({100, 100, 300}, 230, false);
  const TierScale freeTier = scaleTiers({0, 100}, 230, false);
  const TierScale zeros = scaleTiers({0, 0}, 230, true);
  const TierScale none = scaleTiers({}, 230, false);
  const struct {
    const TierScale& scale;
    double base, extra, account, trip;
    Arrow arrow = Arrow::None;
    // Raises a bar that would be a sliver to 4 pixels: a value of 4 measures 2.53 and is drawn as
    // 4 unless this is off.
    bool correct = true;
  } cases[] = {
      {plain, 120, 120, 76, 76},
      {plain, 4, 0, 4, 0},
      {plain, 4, 0, 2.53, 0, Arrow::None, false},
      {plain, 0, 40, 0, 25.33},
      {plain, 150, 1, 95, 4},
      {plain, 200, 0, 126.67, 0},
      {plain, 300, 0, 190, 0},
      {plain, 240, 60, 152, 74, Arrow::Green},
      {plain, 320, 0, 226, 0, Arrow::Orange},
      {plain, 320, 20, 226, 4, Arrow::Green},
      {plain, 320, 20, 226, 0, Arrow::Green, false},
      {plain, 320, 280, 226, 0, Arrow::Green},
      {plain, NAN, -5, 0, 0},
      {fromZero, 50, 0, 31.67, 0},
      {fromZero, 0, 30, 0, 19},
      {fromZero, 0, 0, 0, 0},
      {lateStart, 60, 0, 4, 0},
      {twins, 50, 150, 31.67, 126.67},
      {freeTier, 0, 50, 0, 142.5},
      {zeros, 0, 5, 0, 226, Arrow::Green},
      {none, 50, 50, 0, 0},
  };
  for (const auto& c : cases) {
    // The failures inside expectNear would not say which row they belong to, so the row's index is
    // traced.
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    const TierBars bars = measureBars(c.scale, c.base, c.extra, c.correct);
    expectNear({bars.account, bars.trip}, {c.account, c.trip});
    EXPECT_EQ(bars.arrow, c.arrow);
  }
}

// A label is centred on its tick, then held inside the row and kept clear of its neighbour: the
// second 48 wide label would start at 76 but moves to 80, since the first ends at 74. Where
// shifting is not enough, the middle label goes to the far row, and one of 300 is cut to 54 there,
// centred on 90.
TEST(TierScale, LabelsShareARowUntilTheyWouldTouch) {
  const struct {
    Numbers widths, ticks, x, width, far;
  } cases[] = {
      {{20, 20}, {50, 100}, {40, 90}, {20, 20}, {0, 0}},
      {{30, 40}, {0, 190}, {0, 160}, {30, 40}, {0, 0}},  // Held inside the row.
      {{48, 48}, {50, 100}, {26, 80}, {48, 48}, {0, 0}},
      {{50, 50, 50}, {60, 90, 120}, {35, 65, 95}, {50, 50, 50}, {0, 1, 0}},
      {{50, 90, 50}, {60, 90, 120}, {35, 45, 95}, {50, 90, 50}, {0, 1, 0}},
      {{10, 300, 10}, {60, 90, 120}, {55, 63, 115}, {10, 54, 10}, {0, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    Numbers x, width, far;
    for (const auto& slot : placeLabels(c.widths, c.ticks, 200)) {
      x.push_back(slot.x);
      width.push_back(slot.width);
      far.push_back(slot.far);
    }
    expectNear(x, c.x);
    expectNear(width, c.width);
    EXPECT_EQ(far, c.far);
  }
}

class TierGraphTest : public test::UiTest {
protected:
  TriGraph& showElites(std::string_view json) {
    auto& graphs = show<TriGraph>({.width = 270});
    // The text has to be valid JSON, as the parsed result is dereferenced unchecked.
    graphs.setData(*parseJson(json));
    user.settle();
    return graphs;
  }
};

TEST_F(TierGraphTest, SortsTheTiersAndFollowsItsValuesInAnyOrder) {
  auto& graph = show<RedeembleGraph>({.width = 240});  // A bar of 230.
  // The values arrive before there are tiers to measure them against, so setting the tiers has to
  // measure the bars again. The numbers are ten times those of the first measured case, hence the
  // same 76.
  graph.setBaseValue(1200);
  graph.setExtraValue(1200);
  graph.setDataProvider({{"Gold", 3000}, {"Blue", 1000}, {"Silver", 2000}});
  EXPECT_EQ(user.texts(), (std::vector<std::string>{"Blue", "Silver", "Gold", "1,000", "2,000", "3,000", "MILES"}));
  EXPECT_EQ(graph.orange().width(), 76);
  EXPECT_EQ(graph.green().width(), 76);
  EXPECT_EQ(graph.green().bounds().x, graph.orange().bounds().right());

  // The total of 6,200 is beyond the top tier of 3,000.
  graph.setExtraValue(5000);
  EXPECT_TRUE(user.find("arrowGreen").isShowing());
  graph.setShowExtra(false);
  user.settle();
  EXPECT_EQ(graph.green().width(), 0);

  graph.setDataProvider({});
  EXPECT_TRUE(user.texts().empty());
  EXPECT_EQ(graph.orange().width(), 0);
}

TEST_F(TierGraphTest, CrowdedLabelsNeitherOverlapNorLeaveTheGraph) {
  auto& graph = show<RedeembleGraph>({.width = 270});
  std::vector<RedeemablePointObject> tiers;
  for (int i = 1; i <= 6; ++i) tiers.emplace_back("Economy Saver", i * 1'111'111);
  graph.setDataProvider(tiers);
  graph.setDoubleStringValue(true);
  graph.setUnitLabelPlacement(GraphUnitLabelPlacement::BEFORE_VALUES);

  const auto labels = user.all<ui::Label>();
  // Three labels for each of the six tiers and one more.
  ASSERT_EQ(labels.size(), 6u * 3 + 1);
  for (auto* label : labels) {
    const Rect a = label->stageBounds();
    EXPECT_FALSE(label->isTruncated()) << label->text();
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= 270 && a.bottom() <= graph.height()) << label->text();
    for (auto* other : labels) {
      const Rect b = other->stageBounds();
      // Two boxes are apart when one ends where the other begins, or earlier, on either axis;
      // touching edges are allowed.
      const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
      EXPECT_TRUE(apart || label == other) << label->text() << " and " << other->text();
    }
  }
}

TEST_F(TierGraphTest, ShowsTheFirstThreeEliteKindsInTheirFixedOrder) {
  // The text "0" switches a kind on while the number 0 switches it off, so eqs is listed and eqp
  // is not. That leaves four kinds for three blocks, and eqst gets none.
  auto& graphs = showElites(R"({"program": {"eqst": 1, "eqn": true, "eqs": "0", "eqp": 0, "eqm": 1},
    "memberClasses": {"g": {"name": "Gold", "eqm": "50000", "eqs": 60}, "m": {"name": "Member"}},
    "userValues": {"eqm": "12500", "eqs": null, "eqn": 0}, "awards": {"eqm": "1500.5", "eqs": 2}})");
  EXPECT_EQ(graphs.elitesOrder(), (std::vector<std::string_view>{"eqm", "eqs", "eqn", "eqst"}));

  const auto [miles, segments, nights] = graphs.blocks;
  EXPECT_EQ(miles->txtUVType.text(), "Elite Qualifying Miles - ");
  EXPECT_EQ(miles->txtUV.text(), "14,000.5");
  EXPECT_TRUE(user.sees("(12,500 account + 1,500.5 trip)"));
  // A class without a threshold for the kind counts as 0 and therefore comes first.
  EXPECT_EQ(miles->graph.dataProvider(), (std::vector<RedeemablePointObject>{{"Member", 0}, {"Gold", 50000}}));
  EXPECT_EQ(miles->graph.baseValue(), 12500);
  EXPECT_EQ(miles->graph.extraValue(), 1500.5);
  EXPECT_EQ(miles->graph.orange().toolTip(), "existing EQ Miles");
  // Set after the data, so the text has to follow the message. A null balance shows it even though
  // the trip earns 2, whereas a balance of 0 is shown as a number.
  MessageStore::LPV_NOT_PROVIDED = "Not told";
  EXPECT_EQ(segments->txtUV.text(), "Not told");
  EXPECT_EQ(segments->graph.unitTxt().text(), "EQ Segments");
  EXPECT_EQ(nights->txtUV.text(), "0");

  graphs.setData(Value::record());
  EXPECT_EQ(graphs.valuesCount(), 0);
  EXPECT_TRUE(user.texts().empty());
}

TEST_F(TierGraphTest, AValueFromTheServiceIsNeverMarkup) {
  showElites(R"({"program": {"eqm": 1}, "userValues": {"eqm": "<u>"}})");
  EXPECT_TRUE(user.sees("(<u> account + 0 trip)"));
}

}  // namespace
}  // namespace qv
