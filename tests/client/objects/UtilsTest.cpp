/*
 * Checks the shared helpers for numbers, dates, program lookup, links and value dumps, mostly
 * through tables of input and expected output. The helpers have to take odd service data, so many
 * rows hold malformed or borderline input. The date and link tests also rely on the fake host,
 * which supplies the clock and records the addresses opened.
 */
#include "client/objects/Utils.h"

#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using UtilsTest = UiTest;

TEST_F(UtilsTest, GroupsDigits) {
  // Digits after the point are not grouped, and text that is no number comes back unchanged.
  // Millions start at 1,000,000 in either direction, so -999999 is merely grouped.
  const std::array<const char*, 3> cases[] = {
      // The text, grouped, and in millions.
      {"", "", ""},
      {"999", "999", "999"},
      {"-123", "-123", "-123"},
      {"1234.5678", "1,234.5678", "1,234.5678"},
      {"1.2.3", "1.2.3", "1.2.3"},
      {"-999999", "-999,999", "-999,999"},
      {"1000000", "1,000,000", "1 Million"},
      {"-1500000.75", "-1,500,000.75", "-1.5 Million"},
      {"1234567890", "1,234,567,890", "1,234.56789 Million"},
  };
  for (const auto& [text, grouped, millions] : cases) {
    EXPECT_EQ(Utils::formatString(text), grouped);
    EXPECT_EQ(Utils::formatString(text, ",", true), millions);
  }
  EXPECT_EQ(Utils::formatString("12345", " "), "12 345");
}

TEST_F(UtilsTest, Rounds) {
  // Zeros are not padded, 0.125 rounds up to 0.13, and a tiny negative number gives "0" rather
  // than "-0".
  const std::pair<double, const char*> cases[] = {
      {3, "3"}, {1234.5678, "1234.57"}, {2.5, "2.5"}, {0.125, "0.13"}, {-0.001, "0"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Utils::toPrecision(number, 2), text);
}

TEST_F(UtilsTest, ReadsDates) {
  const auto day = Utils::parseDate("2031-04-03").value();
  // With slashes and the year last, the month comes first: 04/03/2031 is April 3.
  for (const char* text : {"2031/4/3", "04/03/2031", "April 3, 2031", "3 Apr 2031", "2031-04-03 00:00:00"}) {
    EXPECT_EQ(Utils::parseDate(text), day) << text;
  }
  EXPECT_EQ(Utils::parseDate("2031-04-03T00:01"), Date{day.milliseconds + 60'000});
  // Days and months that do not exist are refused, not rolled over into the next month or year; so
  // is a year too large to handle.
  for (const char* text : {"", "n/a", "not yet known", "2031-02-30", "2031-13-01", "0000-00-00", "99999999999-1-1"}) {
    EXPECT_FALSE(Utils::parseDate(text)) << text;
  }
}

// The limit itself is excluded: one millisecond less than 181 days is near, exactly 181 days is
// not. A date ten days in the past counts as near as well.
TEST_F(UtilsTest, ADateIsNearUntil181DaysAhead) {
  constexpr double DAY = 86'400'000;
  const double expiry = Utils::parseDate("2031-04-03").value().milliseconds;
  const std::pair<double, bool> cases[] = {
      {-10 * DAY, true}, {10 * DAY, true}, {181 * DAY - 1, true}, {181 * DAY, false}};
  for (const auto& [ahead, isNear] : cases) {
    host.clock.setNow({expiry - ahead});
    EXPECT_EQ(Utils::checkDateIsLess6Month("2031-04-03"), isNear) << ahead;
  }
  EXPECT_FALSE(Utils::checkDateIsLess6Month("n/a"));
}

TEST_F(UtilsTest, FindsAProgramByItsKey) {
  // A key is an underscore plus the id, and ids match as text or number, so "_42" finds the entry
  // at 1 before the one at 2. The record without an id must not match the bare "_".
  const auto list = json("[{}, {'lpID': '42'}, {'lpID': 42}, {'lpID': 7}]");
  EXPECT_EQ(Utils::getProgramById("_42", list), list.at(1));
  EXPECT_EQ(Utils::getIndexByProgramId("_7", list), 3);
  EXPECT_EQ(Utils::getIndexByProgramId("42", list), -1);
  EXPECT_EQ(Utils::getIndexByProgramId("_", list), -1);
  EXPECT_TRUE(Utils::getProgramById("_42", nullptr).isNone());
}

TEST_F(UtilsTest, OpensOnlyWebAndMailAddresses) {
  // These are dropped without opening anything, whatever the letter case or leading spaces.
  for (const char* address :
       {"javascript:alert(1)", " JavaScript:1", "file:///etc/passwd", "data:text/html,x", "/bin/sh", ""}) {
    Utils::navigateToURL(address);
  }
  Utils::navigateToURL("https://a.example/?SID=1&SID=2");
  Utils::navigateToURL("mailto:a@a.example", "_top");
  Utils::navigateToURL(" www.aurelian.example ");
  EXPECT_THAT(host.device.openedAddresses,
              ElementsAre("https://a.example/?SID =1&SID=2", "mailto:a@a.example", "http://www.aurelian.example"));
  EXPECT_THAT(host.device.openedWindows, ElementsAre("_blank", "_top", "_blank"));
}

TEST_F(UtilsTest, DumpsValues) {
  const auto value = json("{'a': 1, 'b': ['x']}");
  EXPECT_EQ(Utils::objToString(value, "v"), "v\n[\n  [a] -> 1,\n  b\n  [\n    [0] -> x\n  ]\n]");
  // List positions become element names, hence the "0".
  EXPECT_EQ(Utils::objToXml(value, "v")["b"]["0"].text(), "x");
  // Just the first letter of the whole text is capitalised, not that of each word.
  EXPECT_EQ(Utils::toTitleCase("hELLO wORLD"), "Hello world");
}

}  // namespace
}  // namespace qv::test
