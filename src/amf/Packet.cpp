#include "amf/Packet.h"

#include "amf/Amf0.h"
#include "amf/Input.h"
#include "amf/Output.h"

namespace qv::amf {
namespace {

constexpr std::uint16_t VERSION = 0;
/// Some gateways answer with it even though their values are AMF0.
constexpr std::uint16_t NEWEST_VERSION = 3;
constexpr std::uint32_t UNKNOWN_LENGTH = 0xFFFFFFFF;

constexpr char ON_RESULT[] = "/onResult";
constexpr char ON_STATUS[] = "/onStatus";
constexpr char NO_RESPONSE[] = "null";
/// Every call travels alone, so each is the first of its packet.
constexpr char FIRST_RESPONSE[] = "/1";

void skipHeader(Input& input) {
  input.readRaw(input.readShort());  // Its name.
  input.readByte();                  // Whether it must be understood.
  if (const auto length = input.readLong(); length == UNKNOWN_LENGTH || length == 0) {
    readAmf0(input);
  } else {
    input.readRaw(length);
  }
}

Message readMessage(Input& input) {
  Message message;
  message.target = input.readText(input.readShort());
  message.response = input.readText(input.readShort());
  // Writers are careless about the length, and the value tells where it ends.
  if (const auto length = input.readLong(); length != UNKNOWN_LENGTH) input.require(length);
  message.body = readAmf0(input);
  return message;
}

}  // namespace

Bytes encodePacket(const Packet& packet) {
  Output output;
  output.writeShort(VERSION);
  output.writeShort(0);  // No headers.
  output.writeShort(packet.messages.size());
  for (const auto& message : packet.messages) {
    const auto body = encodeAmf0(message.body);
    output.writeName(message.target);
    output.writeName(message.response);
    output.writeLong(body.size());
    output.writeRaw(asText(body));
  }
  return output.finish();
}

Decoded<Packet> decodePacket(const Bytes& data) {
  Input input(data);
  if (input.readShort() > NEWEST_VERSION) return Error::BadVersion;
  for (auto left = input.readShort(); left > 0 && input.ok(); --left) skipHeader(input);

  // What follows the messages is ignored: a gateway script may well print a line end after them.
  Packet packet;
  for (auto left = input.readShort(); left > 0 && input.ok(); --left) packet.messages.push_back(readMessage(input));
  return input.outcome(std::move(packet));
}

Message resultFor(const Message& call, Value result) {
  return {call.response + ON_RESULT, NO_RESPONSE, std::move(result)};
}

Message faultFor(const Message& call, Value information) {
  return {call.response + ON_STATUS, NO_RESPONSE, std::move(information)};
}

Bytes encodeCall(std::string_view method, List arguments) {
  return encodePacket({{Message{std::string(method), FIRST_RESPONSE, Value::list(std::move(arguments))}}});
}

Reply decodeReply(const Bytes& data) {
  const auto packet = decodePacket(data);
  if (!packet) return {packet.error() == Error::BadVersion ? Reply::Kind::BadVersion : Reply::Kind::Malformed};

  for (const auto& message : packet->messages) {
    if (message.target == std::string(FIRST_RESPONSE) + ON_RESULT) return {Reply::Kind::Result, message.body};
    // A gateway that fails before it has read the call cannot say which one it answers.
    if (message.target.ends_with(ON_STATUS)) return {Reply::Kind::Fault, message.body};
  }
  return {Reply::Kind::Malformed};
}

}  // namespace qv::amf
