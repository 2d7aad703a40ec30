/*
 * Runs the application against an in-process demo service, and is itself the network that the
 * application sends through. Requests are answered over the virtual clock, except that in Awaited
 * mode the call for the accounts is held until receiveAccounts() supplies its reply.
 */
#include "bench/Client.h"

#include "bench/Accounts.h"
#include "bench/Measure.h"
#include "client/objects/QVCookie.h"
#include "core/Strings.h"

namespace qv::bench {

Client::Client(Accounts accounts) : accounts_(accounts) {
  // Written before the application exists, so that its start already finds the automatic login.
  host.store().write(
      Value::record({{QVCookie::SKIP_WELCOME, true}, {QVCookie::AUTO_LOGIN_VALUE, service_.grantAutoLogin()}}));
  application_.emplace(Platform{HostKind::Desktop, host.settings, host.scene(), host.clock, *this, host.xml(),
                                host.device, &host.store(), &host.files()});
  user.settle();
}

void Client::receiveAccounts(Bytes reply) {
  require(awaited_ != nullptr, "the client does not ask for its accounts");
  // Emptying awaited_ before the callback runs lets that callback send, and park, another request.
  std::exchange(awaited_, nullptr)(test::ScriptedHttp::ok(std::move(reply)));
}

Subscription Client::send(HttpRequest request, std::function<void(HttpResponse)> done) {
  if (accounts_ == Accounts::Awaited && contains(asText(request.body), ACCOUNTS_METHOD)) {
    awaited_ = std::move(done);
    return Subscription([this] { awaited_ = nullptr; });
  }
  // The answer is fetched at once but delivered by the clock, so done() does not run inside
  // send().
  return host.clock.setTimeout(0, [response = connection_.fetch(request), done] { done(response); });
}

}  // namespace qv::bench
