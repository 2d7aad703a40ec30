/*
 * Sorts session answers into those the offline cache keeps and those that clear it, then lets the
 * base requests go on.
 */
#include "client/business/standalone/StandaloneRequests.h"

#include "client/model/QuorvaneModelLocator.h"

namespace qv {

void StandaloneStartupDataRequest::relay(const RequestResult& result) {
  if (SessionData{result.data}.grantsAutoLogin()) {
    CachedRequest::relay(result);
  } else {
    // Reached only by a successful record answer, so a failed call deletes nothing here.
    relayToCache(QuorvaneEvent::GET_STARTUP_DATA_RESULT);
  }
}

void StandaloneLoginRequest::onResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    // Must come first: deleting after the second relay would wipe the session just handed over.
    relayToCache(QuorvaneEvent::USER_LOGIN_RESULT);
    if (SessionData{result.data}.grantsAutoLogin()) relayToCache(QuorvaneEvent::USER_LOGIN_RESULT, result);
  }
  LoginRequest::onResult(result);
}

void StandaloneLogoutRequest::onResult(const RequestResult& result) {
  relayToCache(QuorvaneEvent::USER_LOGOUT);
  LogoutRequest::onResult(result.isSuccessfull ? result : RequestResult(true));
}

StandaloneGetAllAlertsRequest::StandaloneGetAllAlertsRequest() {
  showErrorAlert_ = model_.isNetworkAvailable;
}

}  // namespace qv
