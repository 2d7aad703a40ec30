#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "amf/Decoded.h"
#include "core/Value.h"

namespace qv::amf {

constexpr std::string_view CONTENT_TYPE = "application/x-amf";

/// One call, or the answer to one.
struct Message {
  std::string target;    ///< A call's "Service.method"; in an answer, the call's `response` and the outcome.
  std::string response;  ///< Where a call wants its answer, such as "/1".
  Value body;            ///< A call's list of arguments; an answer's result or fault information.
};

/// The body of an HTTP request to the gateway, or of its response. Headers are never sent, and skipped when read.
struct Packet {
  std::vector<Message> messages;
};

Bytes encodePacket(const Packet& packet);
Decoded<Packet> decodePacket(const Bytes& data);

/// The service's answers to `call`: "/onResult" and "/onStatus".
Message resultFor(const Message& call, Value result);
Message faultFor(const Message& call, Value information);

/// A packet with one call of `method`, which is the service's prefix and the method's name.
Bytes encodeCall(std::string_view method, List arguments);

/// What came back for a packet made by encodeCall().
struct Reply {
  enum class Kind {
    Result,
    Fault,
    BadVersion,  ///< No remoting packet at all, such as an error page.
    Malformed,   ///< Empty or damaged, or without an answer to the call.
  };

  Kind kind = Kind::Malformed;
  Value value;  ///< The result, or the fault information.
};

Reply decodeReply(const Bytes& data);

}  // namespace qv::amf
