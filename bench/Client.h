#pragma once

#include <optional>

#include "client/Application.h"
#include "demo/service/DemoConnection.h"
#include "support/User.h"

namespace qv::bench {

/// The whole application on the Qt scene, in front of the stand-in service and on a virtual clock. It is its own
/// network, because that of the tests keeps every request, which would pass for growth.
class Client : private HttpClient {
public:
  enum class Accounts { OfDemoUser, Awaited };

  /// Starts as the demo user, and goes as far as Totals.
  explicit Client(Accounts accounts = Accounts::OfDemoUser);

  /// Answers the awaited call for the accounts.
  void receiveAccounts(Bytes reply);

  test::TestHost host;
  test::User user{host};

private:
  Subscription send(HttpRequest request, std::function<void(HttpResponse)> done) override;

  Accounts accounts_;
  std::function<void(HttpResponse)> awaited_;
  demo::DemoService service_{{.authKey = host.settings.authKey}};
  demo::DemoConnection connection_{service_};
  std::optional<Application> application_;
};

}  // namespace qv::bench
