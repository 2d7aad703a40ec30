/*
 * Answers two kinds of request: an XML handshake, checked by searching the body's text, and a
 * binary packet of remote calls. Each call in a packet is matched by name to a method of one of
 * the areas and yields one reply, in the order of the calls. Both kinds read the session from the
 * same cookie. The calls of a packet share one copy of it, so a change made by one call is there
 * for the next and reaches the browser once, with the response.
 */
#include "demo/service/Gateway.h"

#include <fmt/core.h>

#include "amf/Packet.h"
#include "core/RichText.h"
#include "core/Strings.h"
#include "demo/service/Call.h"

namespace qv::demo {
namespace {

const Method* findMethod(std::string_view name) {
  for (const auto area : {authMethods(), accountMethods(), calculatorMethods(), offerMethods(), contentMethods()}) {
    for (const Method& method : area) {
      if (method.name == name) return &method;
    }
  }
  return nullptr;
}

Response handshakeAnswer(int status, const std::string& content) {
  return {.status = status,
          .contentType = "application/xml",
          .body = "<?xml version=\"1.0\"?><qv-api-response>" + content + "</qv-api-response>"};
}

}  // namespace

Response answerHandshake(State& state, const Request& request) {
  // Clients send one fixed line of XML, so finding its elements takes no parser.
  if (!contains(request.body, "<authorization key=\"" + escapeMarkup(state.options.authKey) + "\"")) {
    return handshakeAnswer(403, "<error>The authorization key is wrong.</error>");
  }
  if (!contains(request.body, "<command name=\"GetLaunchCode\"")) {
    return handshakeAnswer(400, "<error>The command is unknown.</error>");
  }
  const std::string session = request.cookie(SESSION_COOKIE);
  // The reset comes before the owner is looked up, so a client that asks for one is told 0.
  if (contains(request.body, "<force-session-reset")) state.sessions.revoke(session);
  return handshakeAnswer(200, fmt::format("<result><user-code>{}</user-code></result>"
                                          "<user-logged-in>{:d}</user-logged-in>",
                                          randomText(16), state.sessions.owner(session) != nullptr));
}

Response answerCalls(State& state, const Request& request) {
  const auto calls = amf::decodePacket(toBytes(request.body));
  if (!calls) return {.status = 400, .body = "This is no remoting packet."};

  std::string session = request.cookie(SESSION_COOKIE);
  amf::Packet replies;
  for (const amf::Message& message : calls->messages) {
    Call call{state, request, session, message.body};
    if (const Method* method = findMethod(message.target)) {
      // A visitor's call to a method meant for users gets a normal result that says
      // "not_authorized"; the method itself does not run.
      const bool allowed = method->access == Access::Anyone || call.user();
      replies.messages.push_back(
          amf::resultFor(message, allowed ? method->answer(call) : specialError("not_authorized")));
    } else {
      replies.messages.push_back(amf::faultFor(
          message, Value::record({{"level", "error"}, {"description", "No such method: " + message.target}})));
    }
  }

  Response response{.contentType = std::string(amf::CONTENT_TYPE),
                    .body = std::string(asText(amf::encodePacket(replies)))};
  // An unchanged session sends no cookie; an empty one sends Max-Age=0, which makes the browser
  // drop its cookie.
  if (session != request.cookie(SESSION_COOKIE)) {
    response.headers["set-cookie"] = fmt::format("{}={}; Path=/; HttpOnly; SameSite=Lax{}", SESSION_COOKIE, session,
                                                 session.empty() ? "; Max-Age=0" : "");
  }
  return response;
}

}  // namespace qv::demo
