#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Value.h"
#include "demo/service/Exchange.h"
#include "demo/service/Options.h"

namespace qv::demo {

struct State;

/// The stand-in for the real service: the handshake, the remoting gateway and the site's files. It knows no sockets
/// and keeps its state in memory. Any thread may call it.
class DemoService {
public:
  explicit DemoService(Options options = {});
  ~DemoService();

  Response answer(const Request& request);

  const std::string& authKey() const;
  /// Lets the pages served from this port of the local machine call the service, cookies included.
  void allowPagePort(int port);

  /// An auto-login value of the demo user: a client that has it in its settings starts signed in.
  std::string grantAutoLogin();
  /// Every session ends, so that a user's next call is "not_authorized". Auto-login values stay good.
  void expireSessions();
  void revokeAutoLogins();

  /// An empty id means no message.
  void setPartnerMessage(const std::string& id, const std::string& title, const std::string& content);
  /// "type1" for a company's site, "type2" for the service's own.
  void setWebsiteType(const std::string& type);

  /// The ids of the bonuses that `login` has registered for, oldest first; the empty login stands for visitors.
  std::vector<int> registeredBonuses(const std::string& login = DEMO_LOGIN) const;

private:
  Response route(const Request& request);
  bool isPageOrigin(const std::string& origin) const;

  mutable std::mutex mutex_;
  std::unique_ptr<State> state_;
  int pagePort_ = 0;  ///< 0 while no page is allowed.
};

/// The names under which a browser reaches this machine. A page and the service must use the same one, or the
/// browser withholds the session cookie.
inline constexpr const char* LOCAL_HOSTS[] = {"localhost", "127.0.0.1", "quorvane.localhost"};

}  // namespace qv::demo
