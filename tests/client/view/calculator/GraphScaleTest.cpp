/*
 * Checks the award graph's scale and bars as plain arithmetic, without any view. findMaxValue
 * picks the end of the scale, getLabelsForMaxValue divides that end into labelled steps, and
 * barWidths measures the two bars against it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/view/calculator/award/GraphSegsHelper.h"
#include "core/Strings.h"

namespace qv::GraphSegsHelper {
namespace {

// A value equal to an end still fits, so 10 stays on the scale to 10 while 10.5 moves on to 30.
// Negative and non-finite values get the smallest scale. The number of steps depends on the end:
// 30 has three, 50 has two. The second argument of getLabelsForMaxValue writes values from a
// million up in words.
TEST(GraphScale, IsTheSmallestThatHoldsTheValue) {
  const struct {
    double value;
    const char* labels;
  } cases[] = {{-5, "0; 5; 10"},
               {NAN, "0; 5; 10"},
               {INFINITY, "0; 5; 10"},
               {10, "0; 5; 10"},
               {10.5, "0; 10; 20; 30"},
               {30, "0; 10; 20; 30"},
               {31, "0; 25; 50"},
               {151, "0; 125; 250"},
               {251, "0; 250; 500; 750"},
               {9'800, "0; 5,000; 10,000"},
               {10'001, "0; 4,000; 8,000; 12,000"},
               {100'001, "0; 50,000; 100,000; 150,000"},
               {500'001, "0; 250,000; 500,000; 750,000"},
               {1'000'001, "0; 500,000; 1 Million; 1.5 Million"},
               {5'000'000, "0; 2.5 Million; 5 Million"},
               {5'000'001, "0; 5 Million; 10 Million"},
               {12'000'000, "0; 5 Million; 10 Million; 15 Million"},
               {24'000'000, "0; 12.5 Million; 25 Million"}};
  for (const auto& [value, labels] : cases) {
    EXPECT_EQ(join(getLabelsForMaxValue(findMaxValue(value), true), "; "), labels) << value;
  }
  EXPECT_EQ(join(getLabelsForMaxValue(1'500'000), "; "), "0; 500,000; 1,000,000; 1,500,000");
}

// On 165 pixels, 6,000 of 10,000 is 99. A value of 100 would be 1.65 and is raised to 4; when both
// bars fill the scale, the longer one gives up that space, hence 161 and 4.
TEST(GraphScale, BarsKeepASliverAndStayOnTheScale) {
  const struct {
    double account, added, end;
    BarWidths bar;
  } cases[] = {{6'000, 4'000, 10'000, {99, 66}}, {0, 100, 10'000, {0, 4}},     {50, 0, 100'000, {4, 0}},
               {9'999, 1, 10'000, {161, 4}},     {1, 9'999, 10'000, {4, 161}}, {-300, NAN, 10, {0, 0}}};
  for (const auto& [account, added, end, bar] : cases) {
    const BarWidths found = barWidths(account, added, end, 165);
    EXPECT_NEAR(found.orange, bar.orange, 1e-9) << account;
    EXPECT_NEAR(found.green, bar.green, 1e-9) << account;
  }
}

}  // namespace
}  // namespace qv::GraphSegsHelper
