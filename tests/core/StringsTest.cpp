/*
 * Checks the text helpers for splitting, letter case, numbers, UTF-8 and colours, mostly at the
 * edges of what they accept. Number tests go both ways, from value to text and back.
 */
#include "core/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Color.h"
#include "core/Utf8.h"

namespace qv {
namespace {

TEST(Strings, SplitsAndReplacesWithoutLosingPieces) {
  EXPECT_EQ(split("==a====b==", "=="), (std::vector<std::string>{"", "a", "", "b", ""}));
  // Inserted text is not searched again, or replacing "a" by "aa" would not end. An empty search
  // text changes nothing.
  EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(Strings, LeavesCharactersBeyondAsciiAlone) {
  // These characters stand right beside A, Z, a and z in ASCII, so a range that is off by one
  // would show.
  EXPECT_EQ(toLower("@AZ[É"), "@az[É");
  EXPECT_EQ(toUpper("`az{é"), "`AZ{é");
  EXPECT_EQ(trim("\t à \r\n"), "à");
  EXPECT_EQ(characterCount("aé€🛫"), 4u);
}

TEST(Strings, WritesTheShortestDecimalAndReadsItBack) {
  // Exponents begin at 1e21 and below 1e-6, as in JavaScript.
  const std::pair<double, const char*> cases[] = {
      {-0.0, "0"},        {100, "100"},
      {1e21, "1e+21"},    {0.1 + 0.2, "0.30000000000000004"},
      {1e-6, "0.000001"}, {-1.25e-5, "-0.0000125"},
      {9.5e-7, "9.5e-7"}, {1.5e20, "150000000000000000000"},
      {5e-324, "5e-324"}, {12345678901234568.0, "12345678901234568"},
  };
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(numberToText(number), text);
    EXPECT_EQ(parseNumber(text), number);
  }
}

TEST(Strings, ParsesOnlyWholeDecimalNumbers) {
  EXPECT_EQ(parseNumber(" +.5E1\n"), 5);
  EXPECT_EQ(parseNumber("007."), 7);
  EXPECT_EQ(parseNumber("1e-99999999999999999999"), 0);
  for (const char* text : {"", ".", "-", "+-1", "1e", "1,5", "1 2", "0x10", "inf", "nan", "12px"}) {
    EXPECT_TRUE(std::isnan(parseNumber(text))) << text;
  }
}

TEST(Utf8, ReplacesOnlyWhatIsMalformed) {
  EXPECT_EQ(toValidUtf8("aé€🛫\U0010FFFF"), "aé€🛫\U0010FFFF");
  // Stray, cut off, overlong, a surrogate, beyond the last character.
  for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // Every malformed byte gets its own mark, so the two bytes "\xE2\x82" give two. The "é" that
    // follows must not be swallowed.
    const auto replaced = replaceAll(std::string(bad.size(), '?'), "?", "\uFFFD");
    EXPECT_EQ(toValidUtf8(bad + "é" + bad), replaced + "é" + replaced);
  }
}

TEST(Utf8, RemovesEveryKindOfSpace) {
  EXPECT_EQ(withoutWhiteSpace(" KW\t1\u00A02\u2009\u202F3\u3000\u2028\u1680\u205F\u0085\r\n"), "KW123");
  EXPECT_EQ(withoutWhiteSpace("é\u200B€\xE2\x80 🛫"), "é\u200B€\xE2\x80🛫")
      << "a zero-width space is no white space";
}

TEST(Color, ReadsBothNotationsAndNothingElse) {
  EXPECT_EQ(parseRgb("#ed9332"), 0xED9332u);
  // Each digit of the short form is doubled: 1, A, f become 11, AA, FF.
  EXPECT_EQ(parseRgb("#1Af"), 0x11AAFFu);
  // "#-12" and "#0x1234" have valid lengths, so the digits themselves must be checked.
  for (const char* text : {"", "#", "ed9332", "#ed933", "#ed933g", "#-12", "#0x1234"}) {
    EXPECT_FALSE(parseRgb(text)) << text;
  }
}

}  // namespace
}  // namespace qv
