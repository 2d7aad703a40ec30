/*
 * Answers HTTP requests for the site's files and the two gateways, and lets its host change the
 * state behind them. A request passes through answer, which checks its origin, then route, which
 * picks the handler, and then answer again for the cross-origin headers. The methods that read or
 * change sessions, partner data and bonuses take the same mutex, so they cannot cut into a request
 * being answered.
 */
#include "demo/service/DemoService.h"

#include <algorithm>

#include "demo/service/Files.h"
#include "demo/service/Gateway.h"
#include "demo/service/State.h"

namespace qv::demo {
namespace {

Response siteFile(const std::string& path) {
  if (path == "/messages.xml" || path.starts_with("/styles/")) return serveFile(sourceFolder("assets"), path);
  // The address under which clients ask the real site for the picture.
  if (path == "/images/site/w_welcome.gif") return siteFile("/images/welcome.svg");
  return serveFile(sourceFolder("demo/site"), path);
}

}  // namespace

DemoService::DemoService(Options options) : state_(std::make_unique<State>(std::move(options))) {}

// Defined here, where State.h is included, because destroying the unique_ptr needs the complete
// type.
DemoService::~DemoService() = default;

Response DemoService::answer(const Request& request) {
  const std::lock_guard lock(mutex_);
  const std::string origin = request.header("origin");
  // A plain form post needs no preflight, so a foreign page is turned away before its request has any effect.
  if (!origin.empty() && !isPageOrigin(origin)) return {.status = 403, .body = "This origin is not allowed."};

  Response response = route(request);
  // Set even without an origin, so that a cache does not hand an answer made for one origin to
  // another.
  response.headers["vary"] = "Origin";
  if (!origin.empty()) {
    // Names the origin itself, since browsers do not accept the wildcard together with
    // credentials.
    response.headers["access-control-allow-origin"] = origin;
    response.headers["access-control-allow-credentials"] = "true";
  }
  return response;
}

Response DemoService::route(const Request& request) {
  // Answers a browser's preflight. The header that allows the origin is missing here because
  // answer adds it afterwards.
  if (request.method == "OPTIONS") {
    return {.status = 204,
            .headers = {{"access-control-allow-methods", "GET, POST"},
                        {"access-control-allow-headers", "Content-Type"},
                        {"access-control-max-age", "600"}}};
  }
  if (request.method == "GET") return siteFile(request.path);
  if (request.method == "POST" && request.path == "/gateway.php") return answerCalls(*state_, request);
  if (request.method == "POST" && request.path == "/gatewaypartner.php") return answerHandshake(*state_, request);
  return notFound();
}

bool DemoService::isPageOrigin(const std::string& origin) const {
  // Until allowPagePort has set a port, every request that names an origin is refused. The match
  // is exact, including scheme and port.
  return pagePort_ != 0 && std::ranges::any_of(LOCAL_HOSTS, [&](const std::string& host) {
           return origin == "http://" + host + ":" + std::to_string(pagePort_);
         });
}

const std::string& DemoService::authKey() const {
  return state_->options.authKey;
}

void DemoService::allowPagePort(int port) {
  const std::lock_guard lock(mutex_);
  pagePort_ = port;
}

std::string DemoService::grantAutoLogin() {
  const std::lock_guard lock(mutex_);
  User* user = state_->userByLogin(DEMO_LOGIN);
  // Empty when the demo user is not among the users.
  return user ? state_->autoLogins.issue(*user) : "";
}

void DemoService::expireSessions() {
  const std::lock_guard lock(mutex_);
  // Auto-logins are left as they are; revokeAutoLogins drops those separately.
  state_->sessions = {};
}

void DemoService::revokeAutoLogins() {
  const std::lock_guard lock(mutex_);
  state_->autoLogins = {};
}

void DemoService::setPartnerMessage(const std::string& id, const std::string& title, const std::string& content) {
  const std::lock_guard lock(mutex_);
  // Erased before the check, so an empty id serves to take the message away.
  state_->partnerData.erase("message");
  if (id.empty()) return;
  state_->partnerData.set("message", Value::record({{"id", id}, {"title", title}, {"content", content}}));
}

void DemoService::setWebsiteType(const std::string& type) {
  const std::lock_guard lock(mutex_);
  state_->partnerData.set("website_api_type", type);
}

std::vector<int> DemoService::registeredBonuses(const std::string& login) const {
  const std::lock_guard lock(mutex_);
  // An empty login stands for visitors, and an unknown one gives an empty list. The result is a
  // copy, so the caller can use it after the lock is released.
  if (login.empty()) return state_->visitorBonuses;
  const User* user = state_->userByLogin(login);
  return user ? user->registeredBonuses : std::vector<int>{};
}

}  // namespace qv::demo
