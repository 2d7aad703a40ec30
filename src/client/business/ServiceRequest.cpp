/*
 * Carries a remote call from its arguments to its result event. sendRequest keeps the arguments
 * and call posts them in AMF form; onResponse then separates late answers, connection failures and
 * faults from usable records, which parseResponse turns into a RequestResult for onResult. When
 * the service answers not_authorized, the request first calls autoLogin and, if that succeeds,
 * sends the kept arguments again.
 */
#include "client/business/ServiceRequest.h"

#include <set>

#include "amf/Packet.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Logger.h"
#include "client/objects/QVCookie.h"
#include "client/view/Alerts.h"
#include "platform/Platform.h"

namespace qv {
namespace {

constexpr char CANNOT_CONNECT[] = "Can't connect to the server. Please check your Internet connection";
constexpr char NETWORK_UNAVAILABLE[] = "Network unavailable";

/// Owns the requests that wait for a reply.
struct WaitingRequests : std::set<std::shared_ptr<ServiceRequest>> {};

}  // namespace

// The generation is fixed here and not at sending: a request made in generation 3 and answered in
// 4 is dropped, whenever it was sent.
ServiceRequest::ServiceRequest(RemoteMethod method) : model_(QuorvaneModelLocator::getInstance()), method_(method) {
  if (method.audience == Audience::User || (method.audience == Audience::UserOrVisitor && model_.hasConfirmedUser)) {
    userGeneration_ = model_.userGeneration();
  }
}

void ServiceRequest::sendRequest(List arguments) {
  args_ = std::move(arguments);
  call(std::string(method_.service) + method_.name, args_, &ServiceRequest::parseResponse, &ServiceRequest::onFault);
}

void ServiceRequest::onResult(const RequestResult& result) {
  if (method_.resultType) QuorvaneEvent(*method_.resultType, result, requestId_).dispatch();
}

void ServiceRequest::onFault() {
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();
  // Reaches the subclass first, so the model has taken in the failure before the alert is
  // considered.
  onResult({});
  if (showErrorAlert_ && !model_.isOffline()) showErrorAlert("Error", "Service error");
}

void ServiceRequest::call(const std::string& method, List arguments, ReplyHandler replied, FaultHandler faulted) {
  Logger::log("ServiceRequest: " + method);  // The name alone: arguments and replies hold credentials.
  HttpRequest request{.method = HttpRequest::Method::Post,
                      .url = Properties::gateway(),
                      .contentType = std::string(amf::CONTENT_TYPE),
                      .body = amf::encodeCall(method, std::move(arguments))};

  // The callback below holds a bare pointer, so this set must own the request until the reply
  // comes; the caller may let go of it at once.
  Scope::get<WaitingRequests>().insert(shared_from_this());
  exchange_ = Platform::current().http.send(std::move(request), [this, replied, faulted](HttpResponse response) {
    const auto self = shared_from_this();
    // Must come before onResponse, which may start another call that inserts the request again;
    // erasing afterwards would remove that new entry. The local self keeps the object alive
    // meanwhile.
    Scope::get<WaitingRequests>().erase(self);
    onResponse(response, replied, faulted);
  });
}

void ServiceRequest::onResponse(const HttpResponse& response, ReplyHandler replied, FaultHandler faulted) {
  // The user who asked has left: nothing may reach the model or the cache, or be sent again in the next one's name.
  if (userGeneration_ && *userGeneration_ != model_.userGeneration()) return ServiceRequest::onResult({});

  if (response.outcome == HttpResponse::Outcome::Refused) return showConnectionError(NETWORK_UNAVAILABLE);
  if (!response.ok() || response.body.empty()) return showConnectionError(CANNOT_CONNECT);

  using Kind = amf::Reply::Kind;
  const auto reply = amf::decodeReply(response.body);
  if (reply.kind == Kind::BadVersion || reply.kind == Kind::Malformed) return showConnectionError(NETWORK_UNAVAILABLE);
  // The handler depends on the call: onFault for the request itself, tryLoginFault for autoLogin.
  // Connection failures above end in onFault for both.
  if (reply.kind == Kind::Fault || !reply.value.isRecord()) return (this->*faulted)();
  (this->*replied)(reply.value);
}

void ServiceRequest::showConnectionError(const char* message) {
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();
  QuorvaneEvent(QuorvaneEvent::SHOW_OFFLINE_DIALOG, message).dispatch();
  onFault();
}

void ServiceRequest::parseResponse(const Value& reply) {
  if (auto* page = Platform::current().page) page->clearStatus();

  if (const Value& specialError = reply["special_error"]; specialError.truthy()) {
    // Tested before the other special errors, as the call may yet succeed and nothing should be
    // shown or reported until then.
    if (specialError["not_authorized"].truthy()) return tryAutoLogin();
    parseSpecialError(specialError);
    return onResult({});
  }

  const Value& data = reply[method_.dataProperty];
  RequestResult result(reply["result"].truthy(), data.isNone() ? nullptr : data);
  // Missing errors become an empty record here, whereas the empty failed result has null errors.
  result.setErrors(reply["errors"]);
  onResult(result);
}

void ServiceRequest::parseSpecialError(const Value& specialError) {
  const auto alertOn = [&](const char* key, const char* title) {
    if (specialError[key].truthy()) showErrorAlert(title, specialError[key].text());
  };
  alertOn("system_error", "System Error");
  alertOn("unknown_system_error", "Unknown System Error");
  // The user is marked as signed in, yet parseResponse still reports this call as failed and does
  // not send it again.
  if (specialError["already_authorized"].truthy()) {
    model_.hasConfirmedUser = true;
    QuorvaneEvent(QuorvaneEvent::USER_LOGGED_IN_STATUS).dispatch();
  }
  alertOn("access_denied", "System Error");
}

void ServiceRequest::tryAutoLogin() {
  // Once only, or a service that never accepts the session would keep this request going for ever.
  if (std::exchange(hasTriedAutoLogin_, true)) return tryLoginFault();
  call(std::string(Properties::AuthService) + "autoLogin", {QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE)},
       &ServiceRequest::tryLoginResult, &ServiceRequest::tryLoginFault);
}

void ServiceRequest::tryLoginResult(const Value& reply) {
  if (!reply["result"].truthy()) return tryLoginFault();
  model_.hasConfirmedUser = true;
  QuorvaneEvent(QuorvaneEvent::USER_LOGGED_IN_STATUS).dispatch();
  // The call is virtual, so an override sees its own adjusted arguments a second time and must
  // cope with that; StartupDataRequest resizes 4 arguments to 4 again.
  sendRequest(args_);
}

// Ends the request after a refused sign-in: listeners hear of the sign-out before onResult reports
// the failure.
void ServiceRequest::tryLoginFault() {
  QuorvaneEvent(QuorvaneEvent::USER_LOGGED_OUT_STATUS).dispatch();
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();
  onResult({});
}

}  // namespace qv
