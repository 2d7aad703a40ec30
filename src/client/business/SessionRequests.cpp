#include "client/business/SessionRequests.h"

#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/QVCookie.h"

namespace qv {
namespace {

Value storedAutoLoginValue() {
  return QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE);
}

void storeAutoLoginValue(const Value& value) {
  QVCookie::setValueToCookie(QVCookie::AUTO_LOGIN_VALUE, value);
}

void takeSession(QuorvaneModelLocator& model, const SessionData& session) {
  model.isAutoLoggedIn = session.grantsAutoLogin();
  storeAutoLoginValue(session.autoLoginValue());
  model.initPartnerData(session.partnerData());
  model.showGift = session.showGift();
}

}  // namespace

void StartupDataRequest::sendRequest(List arguments) {
  arguments.resize(4);  // The method has a fourth parameter that nobody fills.
  ServiceRequest::sendRequest(std::move(arguments));
}

void StartupDataRequest::onResult(const RequestResult& result) {
  // An answer that holds no session says nothing about the stored auto-login value either.
  if (result.isSuccessfull && result.data.isRecord()) {
    const SessionData session{result.data};
    model_.hasConfirmedUser = session.isLoggedIn();
    takeSession(model_, session);
    model_.trackPage("/App - Started");
  }
  ServiceRequest::onResult(result);
}

void LoginRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    // A reminder code leads to the sign-in form even while somebody is signed in, whose data must go first.
    if (model_.isLoggedIn()) QuorvaneEvent(QuorvaneEvent::USER_LOGGED_OUT_STATUS).dispatch();
    model_.hasConfirmedUser = true;
    takeSession(model_, SessionData{result.data});
  }
  ServiceRequest::onResult(result);
}

void LogoutRequest::sendRequest(List) {
  ServiceRequest::sendRequest({storedAutoLoginValue()});
}

void LogoutRequest::onResult(const RequestResult& result) {
  model_.isAutoLoggedIn = false;
  storeAutoLoginValue(nullptr);
  ServiceRequest::onResult(result);
}

void TryLoginRequest::sendRequest(List) {
  ServiceRequest::sendRequest({storedAutoLoginValue()});
}

void TryLoginRequest::onResult(const RequestResult& result) {
  if (const Value& successor = result.data["autoLoginValue"]; successor.truthy()) storeAutoLoginValue(successor);
  ServiceRequest::onResult(result);
}

}  // namespace qv
