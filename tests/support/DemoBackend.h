#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "amf/Packet.h"
#include "demo/service/DemoConnection.h"
#include "support/TestHost.h"

namespace qv::test {

/// Empty when the request is no remote call.
amf::Message messageOf(const HttpRequest& request);
HttpResponse responseWith(amf::Message message);

/// Puts the stand-in service behind a host's network, with one cookie jar and on the host's calendar. Make it before
/// the client. Methods are named in full, as "UserService.getProfile".
class DemoBackend {
public:
  struct Call {
    std::string method;
    List arguments;
  };

  explicit DemoBackend(TestHost& host);
  ~DemoBackend();

  /// From now on a method is answered with this envelope, with a fault, or with this HTTP response, and the service
  /// hears nothing of it.
  void reply(const std::string& method, Value envelope);
  void fault(const std::string& method);
  void respond(const std::string& method, HttpResponse response);
  /// Gives the method back to the service.
  void restore(const std::string& method) { overrides_.erase(method); }

  /// Calls of the method wait from now on, among the host's pending requests.
  void hold(const std::string& method) { held_.insert(method); }
  /// Stops holding it, and answers those that wait, oldest first.
  void release(const std::string& method);

  /// Every remote call that the client has made, oldest first.
  std::vector<Call> calls() const;
  /// The arguments of each call of one method.
  std::vector<List> callsOf(const std::string& method) const;

  std::vector<demo::Mail> mails;  ///< What the service would have sent.
  demo::DemoService service;
  demo::DemoConnection connection{service};  ///< The client's own line: signing in here signs the client's session in.

private:
  HttpResponse answer(const HttpRequest& request);

  ScriptedHttp& http_;
  std::map<std::string, std::function<HttpResponse(const HttpRequest&)>> overrides_;
  std::set<std::string> held_;
};

}  // namespace qv::test
