/*
 * Checks the figures behind the balance chart: the points reconstructed from an account's
 * activities, and the labels of the value and date axes. `walkBalance` starts at the present
 * balance and undoes the activities going back in time. The axis tests compare tick labels joined
 * into one text by `labelsOf`.
 */
#include "client/view/lprogram/BalanceHistory.h"

#include "client/objects/Utils.h"
#include "core/Strings.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

Date day(std::string_view text) {
  // `value()` throws on an unreadable date, so a mistyped date fails the test instead of yielding
  // a wrong point.
  return Utils::parseDate(text).value();
}

std::string labelsOf(const ChartAxis& axis) {
  std::vector<std::string> labels;
  for (const auto& tick : axis.ticks) labels.push_back(tick.label);
  return join(labels, " | ");
}

// A point holds the balance before its activity: 1000 - 200 = 800 in March, then 800 - 300 = 500
// in January. Fractions are cut off, and "1,500" with its comma counts as 0. An activity with an
// unreadable date gets no point, but its total is still subtracted. The 4e9 row goes beyond 32-bit
// integers, and without activities there are no points at all.
TEST(BalanceHistory, WalksBackFromThePresentBalance) {
  const Date now = day("2011-04-01 12:00"), march = day("2011-03-15"), january = day("2011-01-10");
  const struct {
    const char* balance;
    const char* activities;
    std::vector<BalancePoint> points;
  } cases[] = {
      {"1000",
       "[{'date': '2011-03-15', 'total': 200}, {'date': '2011-01-10', 'total': 300}]",
       {{now, 1000}, {march, 800}, {january, 500}}},
      {"'1000.9'", "[{'date': '2011-03-15', 'total': '-150.5'}]", {{now, 1000}, {march, 1150}}},
      {"null", "[{'date': '2011-03-15', 'total': '1,500'}]", {{now, 0}, {march, 0}}},
      {"1000", "[{'date': 'soon', 'total': 200}, {'date': '2011-01-10', 'total': 300}]", {{now, 1000}, {january, 500}}},
      {"2000000000", "[{'date': '2011-03-15', 'total': -2000000000}]", {{now, 2e9}, {march, 4e9}}},
      {"1000", "[]", {}},
      {"1000", "null", {}},
  };
  for (const auto& [balance, activities, points] : cases) {
    // The balance is inserted as it stands, so a row can supply a number, a quoted text or null.
    const auto record = std::string("{'userValues': {'userTotal': ") + balance + "}, 'activities': " + activities + "}";
    EXPECT_EQ(walkBalance(Account{json(record)}, now), points) << record;
  }
}

// The range is widened to include zero and to end on whole steps: -150 to 220 becomes -200 to 300
// in hundreds. Where everything is zero, the axis still runs to 1 so that it has a height.
TEST(BalanceHistory, TheValueAxisHoldsZeroAndStepsByRoundNumbers) {
  EXPECT_EQ(labelsOf(valueAxis(25'890, 66'880)), "0 | 20,000 | 40,000 | 60,000 | 80,000");
  EXPECT_EQ(labelsOf(valueAxis(500, 1000)), "0 | 200 | 400 | 600 | 800 | 1,000");
  EXPECT_EQ(labelsOf(valueAxis(-150, 220)), "-200 | -100 | 0 | 100 | 200 | 300");
  EXPECT_EQ(labelsOf(valueAxis(-3, -3)), "-3 | -2 | -1 | 0");
  EXPECT_EQ(labelsOf(valueAxis(0, 0)), "0 | 1");
}

// The unit grows with the span: 19 days give steps of four days, about three months give single
// months, a year gives quarters and eight years give every second year. Month and year ticks lie
// on the start of a period, so the first one comes after the first date: March 11 starts at April.
TEST(BalanceHistory, TheDateAxisCountsInDaysMonthsOrYears) {
  const Date now = day("2026-06-15 12:00");
  for (const auto& [first, labels] : {
           std::pair("2026-06-15 12:00", "Jun 15"),
           {"2026-05-27", "May 27 | May 31 | Jun 4 | Jun 8 | Jun 12"},
           {"2026-03-11", "Apr 2026 | May 2026 | Jun 2026"},
           {"2025-06-28", "Jul 2025 | Oct 2025 | Jan 2026 | Apr 2026"},
           {"2018-02-03", "2020 | 2022 | 2024 | 2026"},
       }) {
    EXPECT_EQ(labelsOf(dateAxis(day(first), now)), labels) << first;
  }
}

}  // namespace
}  // namespace qv::test
