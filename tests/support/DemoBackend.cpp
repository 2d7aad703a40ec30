/*
 * Answers the client's HTTP requests from the demo service, or from a stub set for the method. The
 * method's name is read from the request's first AMF message; a stub under that name answers, and
 * otherwise the connection passes the request on. Held methods stay pending at the host until they
 * are released. The host's record of exchanges doubles as the list of calls made.
 */
#include "support/DemoBackend.h"

namespace qv::test {

amf::Message messageOf(const HttpRequest& request) {
  const auto packet = amf::decodePacket(request.body);
  return packet && !packet->messages.empty() ? packet->messages.front() : amf::Message{};
}

HttpResponse responseWith(amf::Message message) {
  return ScriptedHttp::ok(amf::encodePacket({{std::move(message)}}));
}

DemoBackend::DemoBackend(TestHost& host)
    : service({.authKey = host.settings.authKey,
               .now = [&host] { return host.clock.now(); },
               .onMail = [this](const demo::Mail& mail) { mails.push_back(mail); }}),
      http_(host.http) {
  http_.handler = [this](const HttpRequest& request) { return answer(request); };
  http_.holds = [this](const HttpRequest& request) { return held_.contains(messageOf(request).target); };
}

DemoBackend::~DemoBackend() {
  // Both handlers capture `this`, and the host can outlive the backend, as it does in App, so they
  // must not stay behind.
  http_.handler = nullptr;
  http_.holds = nullptr;
}

void DemoBackend::reply(const std::string& method, Value envelope) {
  // The envelope is kept, but the response is built anew each time, because it has to answer the
  // message of that very request.
  overrides_[method] = [envelope](const HttpRequest& request) {
    return responseWith(amf::resultFor(messageOf(request), envelope));
  };
}

void DemoBackend::fault(const std::string& method) {
  overrides_[method] = [](const HttpRequest& request) {
    return responseWith(amf::faultFor(messageOf(request), Value::record({{"description", "Out of order"}})));
  };
}

void DemoBackend::respond(const std::string& method, HttpResponse response) {
  overrides_[method] = [response](const HttpRequest&) { return response; };
}

void DemoBackend::release(const std::string& method) {
  // Erased before anything is answered, so that a call of the same method set off by an answer is
  // not held again.
  held_.erase(method);
  for (auto* exchange : http_.pending()) {
    if (messageOf(exchange->request).target == method) exchange->release();
  }
}

std::vector<DemoBackend::Call> DemoBackend::calls() const {
  std::vector<Call> made;
  for (const auto& exchange : http_.exchanges()) {
    const auto message = messageOf(exchange.request);
    if (!message.target.empty()) made.push_back({message.target, message.body.items()});
  }
  return made;
}

std::vector<List> DemoBackend::callsOf(const std::string& method) const {
  std::vector<List> arguments;
  for (auto& call : calls()) {
    if (call.method == method) arguments.push_back(std::move(call.arguments));
  }
  return arguments;
}

HttpResponse DemoBackend::answer(const HttpRequest& request) {
  const auto found = overrides_.find(messageOf(request).target);
  return found == overrides_.end() ? connection.fetch(request) : found->second(request);
}

}  // namespace qv::test
