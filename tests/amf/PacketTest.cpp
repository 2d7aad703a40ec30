#include "amf/Packet.h"

#include <gtest/gtest.h>

#include "Hex.h"
#include "core/Json.h"

namespace qv::amf {
namespace {

using Kind = Reply::Kind;

/// Checked against a decoder that is not ours: tshark's dissector reads these bytes as the call of the test below.
constexpr std::string_view CHECKED_CALL = R"(
    0000 0000 0001
    0011 'UserService.probe' 0002 '/1' 00000061
    0a 0000000a
      00 3ff8000000000000
      01 01
      02 0004 'Zoë'
      05
      06
      0b 426d1a94a2000000 0000
      03 0004 'code' 02 0003 'LIS' 000009
      08 00000001 0002 '_7' 00 3ff0000000000000 000009
      10 0003 'a.B' 0001 'n' 00 c000000000000000 000009
      07 0001)";

TEST(Packet, ACallIsWrittenAsAnotherDecoderReadsIt) {
  const auto airport = Value::record({{"code", "LIS"}});
  const auto ids = Value::record({{"_7", 1}});
  ids.asRecord()->form = Record::Form::AssociativeArray;
  const auto typed = Value::record({{"n", -2}});
  typed.asRecord()->alias = "a.B";

  EXPECT_EQ(
      encodeCall("UserService.probe", {1.5, true, "Zoë", nullptr, Value(), Date{1e12}, airport, ids, typed, airport}),
      hex(CHECKED_CALL));
}

TEST(Packet, AnAnswerFindsItsWayBackToTheCall) {
  const auto call = decodePacket(encodeCall("AuthService.login", {"ann", Value()}))->messages.at(0);
  EXPECT_EQ(call.target, "AuthService.login");
  EXPECT_EQ(call.body.items(), (List{"ann", Value()}));

  EXPECT_EQ(decodeReply(encodePacket({{resultFor(call, 1)}})).kind, Kind::Result);
  EXPECT_EQ(decodeReply(encodePacket({{faultFor(call, 1)}})).kind, Kind::Fault);
}

TEST(Packet, RepliesAreToldApart) {
  const struct {
    const char* notation;
    Kind kind;
    const char* json = "null";
  } cases[] = {
      {"0000 0000 0001 000b '/1/onResult' 0004 'null' ffffffff 0101", Kind::Result, "true"},
      {"0003 0000 0001 000b '/1/onResult' 0000 00000000 0101 0a", Kind::Result, "true"},
      // Headers: one of unknown length, and one whose value is of a type that we cannot read.
      {"0000 0002 0001 'a' 00 ffffffff 02 0001 'x' 0001 'b' 01 00000002 1101"
       "0001 000b '/1/onResult' 0000 00000002 0101",
       Kind::Result, "true"},
      // Each message numbers its objects from zero.
      {"0000 0000 0002 000b '/2/onResult' 0000 ffffffff 03 000009"
       "000b '/1/onResult' 0000 ffffffff 0a 00000002 0a 00000000 07 0001",
       Kind::Result, "[[],[]]"},
      {"0000 0000 0001 000b '/1/onStatus' 0000 ffffffff 02 0002 'no'", Kind::Fault, R"("no")"},
      {"'<html>Bad gateway</html>'", Kind::BadVersion},
      {"", Kind::Malformed},
      {"0000 0000 0000", Kind::Malformed},
      {"0000 0000 0001 000b '/2/onResult' 0000 ffffffff 0101", Kind::Malformed},
      {"0000 0000 0001 000b '/1/onResult' 0000 00000003 0101", Kind::Malformed},
      {"0000 0000 0002 000b '/1/onResult' 0000 00000002 0101", Kind::Malformed},
  };
  for (const auto& [notation, kind, json] : cases) {
    const auto reply = decodeReply(hex(notation));
    EXPECT_EQ(reply.kind, kind) << notation;
    EXPECT_EQ(toJson(reply.value), json) << notation;
  }
}

}  // namespace
}  // namespace qv::amf
