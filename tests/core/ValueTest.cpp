/*
 * Checks the dynamic value type and its JSON form: conversions, access to lists and records,
 * copying, loose and deep comparison, and parsing. Many inputs are written as JSON and parsed
 * first, so the Value tests depend on the parser too. Lists and records are held by reference,
 * which is why several tests look at what is shared and what is copied.
 */
#include "core/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/Json.h"

namespace qv {
namespace {

Value json(std::string_view text) {
  return parseJson(text).value();
}

/// A few lists that stand for 2^levels leaves.
Value doubled(Value leaf, int levels) {
  while (levels-- > 0) leaf = Value::list({leaf, leaf});
  // Both items of each list are the same value, so 60 levels need just 60 lists, though a plain
  // walk would visit 2^60 leaves.
  return leaf;
}

TEST(Value, ConvertsEveryKindToTruthNumberAndText) {
  const struct {
    Value value;
    bool truthy;
    double number;
    const char* text;
  } cases[] = {
      {Value(), false, NAN, ""},
      {nullptr, false, 0, ""},
      {false, false, 0, "false"},
      {true, true, 1, "true"},
      {0, false, 0, "0"},
      {NAN, false, NAN, "NaN"},
      {-2.5, true, -2.5, "-2.5"},
      {"", false, 0, ""},
      {" ", true, 0, " "},
      {"0", true, 0, "0"},
      {" 17 ", true, 17, " 17 "},
      {"17x", true, NAN, "17x"},
      {Value::list(), true, NAN, ""},
      {Date{0}, true, 0, ""},
  };
  for (const auto& [value, truthy, number, text] : cases) {
    SCOPED_TRACE(toJson(value));
    EXPECT_EQ(value.truthy(), truthy);
    // NaN is unequal to itself under ==, but deeplyEqual() takes two NaNs as equal.
    EXPECT_TRUE(deeplyEqual(value.number(), number)) << value.number();
    EXPECT_EQ(value.text(), text);
  }
}

TEST(Value, IntegerIsAlwaysInRange) {
  EXPECT_EQ(Value("-2.9").integer(), -2);
  EXPECT_EQ(Value(1e300).integer(), INT_MAX);
  EXPECT_EQ(Value(-1e300).integer(), INT_MIN);
  // Infinity gets the fallback instead of being clamped as 1e300 is. So does null, although its
  // number() is 0.
  for (const Value& unusable : List{nullptr, "many", INFINITY}) EXPECT_EQ(unusable.integer(7), 7);
}

TEST(Value, ReadsBothFormsOfListAlikeAndAnythingMissingAsUndefined) {
  for (const auto& list : {json(R"(["a","b"])"), json(R"({"0":"a","1":"b"})")}) {
    EXPECT_EQ(list["1"], "b");
    EXPECT_EQ(list.items(), (List{"a", "b"}));
    EXPECT_EQ(list.entries().back(), Record::Entry("1", "b"));
    EXPECT_TRUE(list.at(2)["deeper"].at(0).isUndefined());
    // A key must be an index in its plain form, so "01" does not count. 4294967297 is 2^32 + 1 and
    // would become 1 if cut to 32 bits.
    for (const char* key : {"2", "01", "-1", "", "1x", "4294967297"}) EXPECT_FALSE(list.has(key)) << key;
  }
}

TEST(Value, CanBeReplacedByOneOfItsOwnParts) {
  auto value = json(R"({"data":[7]})");
  // The right side can lie inside the record that the assignment releases, so the part must be
  // secured before the old content goes.
  value = value["data"];
  value = value.at(0);
  EXPECT_EQ(value, 7);
}

TEST(Value, RecordKeepsItsKeyOrderAtAnySize) {
  for (const int size : {4, 100}) {
    const auto record = Value::record();
    // Keys go in from high to low, so a container that sorted them would be noticed.
    for (int i = size; i > 0; --i) record.set(std::to_string(i), i);
    // Replacing a value keeps its place, while erasing and setting again moves the key to the end.
    // With four keys the order becomes 4, 2, 1, 3.
    record.set(std::to_string(size), "replaced");
    record.erase("3");
    EXPECT_FALSE(record.has("3"));
    record.set("3", "last");

    ASSERT_EQ(record.size(), static_cast<std::size_t>(size));
    EXPECT_EQ(record.at(0), "replaced");
    EXPECT_EQ(record.at(size - 1), "last");
    for (const auto& [key, value] : record.entries()) EXPECT_EQ(record[key], value) << key;
  }
}

TEST(Value, CloneSharesNothingWithTheOriginal) {
  const auto original = json(R"({"inner":{"list":[1]}})");
  // The form and alias are no part of the JSON text, so they are set here and checked on the clone
  // separately.
  original["inner"].asRecord()->form = Record::Form::AssociativeArray;
  original.asRecord()->alias = "a.B";

  const auto clone = original.clone();
  clone["inner"]["list"].push(2);

  EXPECT_EQ(toJson(original), R"({"inner":{"list":[1]}})");
  EXPECT_EQ(toJson(clone), R"({"inner":{"list":[1,2]}})");
  EXPECT_TRUE(clone["inner"].isArray());
  EXPECT_EQ(clone.asRecord()->alias, "a.B");
}

TEST(Value, WalksWhatIsSharedOnlyOnce) {
  const auto original = doubled(1, 60);
  const auto clone = original.clone();
  // Two lists are equal under == when they are the same list, so this shows that the clone shares
  // its parts just as the original does.
  EXPECT_TRUE(clone.at(0) == clone.at(1));
  EXPECT_TRUE(deeplyEqual(original, clone));
  EXPECT_FALSE(deeplyEqual(original, Value::list({clone.at(0), doubled(2, 59)})));
}

TEST(Value, ComparesLoosely) {
  // Two texts are compared as texts, so "17" and "17.0" differ, while a number and a text are
  // compared as numbers. Null equals undefined, but neither 0 nor an empty text.
  const std::pair<Value, Value> equal[] = {{17, "17"}, {1, true}, {"0", false}, {nullptr, Value()}};
  const std::pair<Value, Value> different[] = {
      {"17", "17.0"}, {0, nullptr}, {"", Value()}, {"x", NAN}, {Value::list(), Value::list()}};
  for (const auto& [a, b] : equal) EXPECT_TRUE(looselyEqual(a, b) && looselyEqual(b, a)) << toJson(a);
  for (const auto& [a, b] : different) EXPECT_FALSE(looselyEqual(a, b) || looselyEqual(b, a)) << toJson(a);
}

TEST(Value, ComparesDeeply) {
  EXPECT_TRUE(deeplyEqual(json(R"({"a":[1],"b":null})"), json(R"({"b":null,"a":[1]})")));
  EXPECT_TRUE(deeplyEqual(Value::bytes({1}), Value::bytes({1})));
  EXPECT_FALSE(deeplyEqual(Value::bytes({1}), Value::bytes({2})));
  EXPECT_FALSE(deeplyEqual(json("[1,2]"), json("[2,1]")));
  EXPECT_FALSE(deeplyEqual(json("[1]"), json(R"(["1"])")));
  // Reading the missing key would also give undefined, so the comparison has to check that the key
  // exists.
  EXPECT_FALSE(deeplyEqual(Value::record({{"a", Value()}}), Value::record({{"b", Value()}})));
}

TEST(Json, ReadsBackWhatItWrites) {
  const char* text = R"({"z":[1,-0.5,1e+21,true,null,{}],"a\"":"é\\\u000a","m":{"n":[[]]}})";
  EXPECT_EQ(toJson(json(text)), text);
}

TEST(Json, WritesWhatItHasNoFormForAsValidJson) {
  EXPECT_EQ(toJson(Value::list({Value(), NAN, INFINITY, Value::bytes({1}), Date{5}, "\xFF"})),
            "[null,null,null,null,5,\"\uFFFD\"]");
}

TEST(Json, RefusesMalformedAndBottomlessText) {
  for (const char* text : {"", "{", "[1,]", "1 2", "1e999", "\"\xFF\""}) EXPECT_FALSE(parseJson(text)) << text;
  // This text is well formed and is refused for its depth, which could otherwise exhaust the stack
  // of a recursive parser.
  EXPECT_FALSE(parseJson(std::string(100'000, '[') + std::string(100'000, ']')));
}

}  // namespace
}  // namespace qv
