#pragma once

#include <string>

#include "core/Value.h"
#include "demo/service/DemoService.h"
#include "platform/Http.h"

namespace qv::demo {

/// One client's line to a service in the same process: no sockets, and a cookie jar of its own.
class DemoConnection {
public:
  explicit DemoConnection(DemoService& service) : service_(service) {}

  /// Answers at once, whatever host the address names.
  HttpResponse fetch(const HttpRequest& request);

  /// One remote call, such as "UserService.getProfile": the reply's envelope, or undefined after a fault.
  Value call(const std::string& method, List arguments = {});
  bool signIn(const std::string& login = DEMO_LOGIN, const std::string& password = DEMO_PASSWORD);

  /// What a restart of the client does to its session.
  void forgetCookies() { cookie_.clear(); }

private:
  DemoService& service_;
  std::string cookie_;
};

}  // namespace qv::demo
