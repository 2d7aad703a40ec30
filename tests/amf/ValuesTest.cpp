/*
 * Checks the AMF0 and AMF3 encoders and decoders against wire bytes spelled out in hex notation.
 * Codec pairs one encoder with its decoder, and its helpers do the checking: one takes values to
 * bytes and back, the other takes malformed bytes to the expected error. The tables are specific
 * to one format, while the Limits tests put the same depth and size rules to both codecs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Hex.h"
#include "amf/Amf0.h"
#include "amf/Amf3.h"
#include "core/Json.h"

namespace qv::amf {
namespace {

using Form = Record::Form;

// The value must hold a record, since asRecord() is dereferenced at once to set the form and
// alias.
Value shaped(Value record, Form form, std::string alias = "") {
  record.asRecord()->form = form;
  record.asRecord()->alias = std::move(alias);
  return record;
}

struct Codec {
  const char* name;
  Bytes (*encode)(const Value&);
  Decoded<Value> (*decode)(const Bytes&);

  // An empty optional stands for success, so a test can compare success and failure in one
  // expression.
  std::optional<Error> errorOf(const Bytes& data) const {
    const auto decoded = decode(data);
    return decoded ? std::nullopt : std::optional(decoded.error());
  }

  /// The value is written as these bytes, and they are read as the value, forms, aliases and sharing included.
  void expectWire(std::initializer_list<std::pair<Value, const char*>> cases) const {
    for (const auto& [value, notation] : cases) {
      SCOPED_TRACE(notation);
      const auto data = hex(notation);
      EXPECT_EQ(encode(value), data);
      ASSERT_EQ(errorOf(data), std::nullopt);
      EXPECT_TRUE(deeplyEqual(*decode(data), value));
      // Encoding the decoded value must give the same bytes again, which also shows that sharing
      // survived: two separate equal lists would be written out twice instead of as a reference.
      EXPECT_EQ(encode(*decode(data)), data);
      // Tries each proper prefix, from one byte short down to no bytes at all; none may pass as a
      // complete value or fail with another error.
      for (auto cut = data; !cut.empty();) {
        cut.pop_back();
        EXPECT_EQ(errorOf(cut), Error::CutShort) << cut.size();
      }
    }
  }

  void expectErrors(std::initializer_list<std::pair<const char*, Error>> cases) const {
    for (const auto& [notation, error] : cases) EXPECT_EQ(errorOf(hex(notation)), error) << notation;
  }
};

constexpr Codec AMF0{"Amf0", encodeAmf0, decodeAmf0};
constexpr Codec AMF3{"Amf3", encodeAmf3, decodeAmf3};

TEST(Amf0, WritesAndReadsEachType) {
  const auto shared = Value::record();
  // In the last case the outer list takes reference index 0 and the date takes none, so the shared
  // record is index 1 and its second use is written as 07 0001. The text 'é' has length 2 because
  // bytes are counted, not characters.
  AMF0.expectWire({
      {Value::list({Value(), nullptr, true, -2, "é"}), "0a 00000005 06 05 0101 00c000000000000000 02 0002 'é'"},
      {Date{1e12}, "0b 426d1a94a2000000 0000"},
      {Value::record({{"", nullptr}, {"a", false}}), "03 0000 05 0001 'a' 0100 0000 09"},
      {shaped(Value::record({{"a", nullptr}}), Form::Object, "T"), "10 0001 'T' 0001 'a' 05 0000 09"},
      {shaped(Value::record({{"0", nullptr}}), Form::AssociativeArray), "08 00000001 0001 '0' 05 0000 09"},
      {Value::list({Date{0}, shared, shared}), "0a 00000003 0b 0000000000000000 0000 03 000009 07 0001"},
  });
}

TEST(Amf0, TextTurnsLongWhereItsLengthOutgrowsSixteenBits) {
  // 65535 is the largest length that fits sixteen bits, so one more character forces the other
  // marker.
  for (const auto& [length, marker] : {std::pair{65535, 0x02}, {65536, 0x0C}}) {
    const Value text = std::string(length, 'x');
    const auto data = encodeAmf0(text);
    EXPECT_EQ(data.front(), marker);
    EXPECT_TRUE(*decodeAmf0(data) == text);
  }
}

TEST(Amf0, WritesOutWhatAReferenceCannotReach) {
  const auto list = Value::list();
  // The outer list is index 0 and the empty lists take 1 to 65535, which leaves the late list at
  // 65536, one more than a sixteen-bit reference can name. Its second use must therefore be
  // written in full, and it is read back at position 65536 of the list.
  for (int i = 0; i < 65535; ++i) list.push(Value::list());
  const auto late = Value::list({"late"});
  list.push(late);
  list.push(late);
  EXPECT_EQ(toJson(decodeAmf0(encodeAmf0(list))->at(65536)), R"(["late"])");
}

TEST(Amf0, ForgivesAWrongCountHintAndMendsBadText) {
  // The count of ffffffff does not matter because the empty key followed by 09 ends the record.
  // The stray byte ff becomes the replacement character U+FFFD.
  EXPECT_EQ(toJson(*decodeAmf0(hex("08 ffffffff 0001 'a' 02 0002 'x' ff 0000 09"))), "{\"a\":\"x\uFFFD\"}");
}

TEST(Amf0, RefusesBadData) {
  // Huge counts must end as cut short once the input runs out. In the last case the record refers
  // to index 0, the list that is still being read, so a value cannot contain itself.
  AMF0.expectErrors({
      {"0a ffffffff 05", Error::CutShort},
      {"0c ffffffff 'x'", Error::CutShort},
      {"05 05", Error::TrailingData},
      {"04", Error::UnsupportedType},
      {"03 0001 'a' 09", Error::UnsupportedType},
      {"07 0000", Error::BadReference},
      {"0a 00000001 03 0001 'a' 07 0000 0000 09", Error::BadReference},
  });
}

TEST(Amf3, WritesAndReadsNumbersAtEachChangeOfLength) {
  // An integer has 29 bits: seven in each of the first three bytes and eight in a fourth. 128 is 1
  // * 128 + 0, hence 81 00. From 268435456 up, and below -268435456, a number is written as a
  // double, as are fractions, NaN and negative zero, whose sign an integer would lose.
  AMF3.expectWire({
      {127, "04 7f"},
      {128, "04 81 00"},
      {16383, "04 ff 7f"},
      {16384, "04 81 80 00"},
      {2097151, "04 ff ff 7f"},
      {2097152, "04 80 c0 80 00"},
      {268435455, "04 bf ff ff ff"},
      {268435456, "05 41b0000000000000"},
      {-1, "04 ff ff ff ff"},
      {-268435456, "04 c0 80 80 00"},
      {-268435457, "05 c1b0000001000000"},
      {0.5, "05 3fe0000000000000"},
      {-0.0, "05 8000000000000000"},
      {NAN, "05 7ff8000000000000"},
  });
}

TEST(Amf3, WritesAndReadsEachTypeAndUsesItsThreeTables) {
  const auto typed = [](Value n) { return shaped(Value::record({{"n", n}}), Form::Object, "T"); };
  const auto bytes = Value::bytes({0xFF});
  // Texts, objects and record shapes are numbered separately. The empty text takes no number, so
  // 'b' is text 1 and its repeat is 06 02, the index shifted left by one. Dates do count as
  // objects here: list 0, date 1, bytes 2, so the bytes repeat as 0c 04. An empty key goes into
  // the shape, because an empty name among the loose members would end the record.
  AMF3.expectWire({
      {Value::list({Value(), nullptr, false, true}), "09 09 01 00 01 02 03"},
      {Value::list({"", "a", "b", "", "b"}), "09 0b 01 0601 0603 'a' 0603 'b' 0601 0602"},
      {Value::record({{"a", Value::record({{"a", "a"}})}}), "0a 0b 01 03 'a' 0a 01 00 06 00 01 01"},
      {Value::record({{"", 1}}), "0a 13 01 01 0401"},
      {Value::list({Value::record(), typed(typed(1))}), "09 05 01 0a0b01 01 0a 13 03 'T' 03 'n' 0a 05 0401"},
      {shaped(Value::record({{"a", 1}}), Form::AssociativeArray), "09 01 03 'a' 0401 01"},
      {shaped(Value::record({{"a", bytes}}), Form::Dictionary), "11 03 00 06 03 'a' 0c 03 ff"},
      {Value::list({Date{1e12}, bytes, bytes}), "09 07 01 08 01 426d1a94a2000000 0c 03 ff 0c 04"},
  });
}

TEST(Amf3, ReadsFormsThatItDoesNotWrite) {
  const std::pair<const char*, const char*> cases[] = {
      {"09 03 03 'k' 03 01 0407", R"({"0":7,"k":true})"},
      {"0a 1b 03 'T' 03 'a' 0401 03 'b' 0402 01", R"({"a":1,"b":2})"},
      {"09 05 01 08 01 4000000000000000 08 02", "[2,2]"},
      {"11 03 01 0407 03", R"({"7":true})"},
  };
  for (const auto& [notation, json] : cases) EXPECT_EQ(toJson(*decodeAmf3(hex(notation))), json);
}

TEST(Amf3, RefusesBadData) {
  // The case 09 03 01 09 00 is a list whose only item refers to the list itself, which is refused
  // because that list is not finished yet.
  AMF3.expectErrors({
      {"09 ffffffff 01 01", Error::CutShort},
      {"0c ffffffff 00", Error::CutShort},
      {"11 ffffffff 00", Error::CutShort},
      {"0a fffffff3 01", Error::CutShort},
      {"01 01", Error::TrailingData},
      {"0b 01", Error::UnsupportedType},
      {"0a 07 03 'T'", Error::UnsupportedType},
      {"11 03 00 01 01", Error::UnsupportedType},
      {"06 00", Error::BadReference},
      {"0a 01", Error::BadReference},
      {"0c 00", Error::BadReference},
      {"09 03 01 09 00", Error::BadReference},
  });
}

TEST(Amf3, RefusesATextOrKeyRepeatedOutOfAllProportion) {
  // The length 868d21 decodes to 100001, which is 50000 * 2 + 1, and 8f51 to 2001, for 1000 items.
  // Each repeat costs two or three bytes but stands for 50000 characters, so some 52 kilobytes of
  // input would grow to 50 million characters.
  const std::string huge(50'000, 'x');
  auto texts = hex("09 8f51 01 06 868d21 '" + huge + "'");
  auto keys = hex("09 8f51 01 0a 13 01 868d21 '" + huge + "' 01");
  for (int i = 1; i < 1000; ++i) {
    texts.insert(texts.end(), {0x06, 0x00});
    keys.insert(keys.end(), {0x0A, 0x01, 0x01});
  }
  EXPECT_EQ(AMF3.errorOf(texts), Error::TooLarge);
  EXPECT_EQ(AMF3.errorOf(keys), Error::TooLarge);
}

class Limits : public testing::TestWithParam<Codec> {
protected:
  static std::optional<Error> errorOf(const Value& value) { return GetParam().errorOf(GetParam().encode(value)); }

  // Wraps the inner value in as many lists as asked; zero levels return it unchanged.
  static Value nested(int levels, Value inner = {}) {
    while (levels-- > 0) inner = Value::list({inner});
    return inner;
  }
};

TEST_P(Limits, NestingEndsAtAFixedDepthEvenThroughReferences) {
  EXPECT_EQ(errorOf(nested(MAX_DEPTH)), std::nullopt);
  EXPECT_EQ(errorOf(nested(MAX_DEPTH + 1)), Error::TooDeep);

  // The first value is 20 lists deep and the second 1 + 19 + 20 = 40. With the outer list,
  // MAX_DEPTH - 41 more levels reach the limit exactly and one more breaks it, although first and
  // second are mere references there. The empty list at the end of second means that its depth
  // must come from its deepest item, not its last.
  const auto first = nested(20);
  const auto second = Value::list({nested(19, first), Value::list()});
  EXPECT_EQ(errorOf(Value::list({first, second, nested(MAX_DEPTH - 41, second)})), std::nullopt);
  EXPECT_EQ(errorOf(Value::list({first, second, nested(MAX_DEPTH - 40, second)})), Error::TooDeep);
}

TEST_P(Limits, ReferencesMayShareButNotMultiply) {
  const auto program = Value::record({{"description", std::string(5000, 'x')}});
  EXPECT_EQ(errorOf(Value::list(List(1000, program))), std::nullopt);

  // Sixty doublings take only sixty lists on the wire but stand for 2 to the power of 60 leaves,
  // whereas the thousand uses of one program above stay within bounds.
  Value doubled;
  for (int i = 0; i < 60; ++i) doubled = Value::list({doubled, doubled});
  EXPECT_EQ(errorOf(doubled), Error::TooLarge);
}

INSTANTIATE_TEST_SUITE_P(, Limits, testing::Values(AMF0, AMF3), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qv::amf
