#pragma once

#include "client/business/AccountRequests.h"
#include "client/business/ContentRequests.h"
#include "client/business/OfferRequests.h"
#include "client/business/SessionRequests.h"
#include "client/business/standalone/CachedRequest.h"

// The variants with which the installed builds go on working offline.

namespace qv {

/// Only a session that the user wants remembered is cached; any other answer deletes the user's files.
struct StandaloneStartupDataRequest
    : CachedRequest<StartupDataRequest, QuorvaneEvent::GET_STARTUP_DATA, &Value::isRecord> {
  void relay(const RequestResult& result) override;
};

/// Drops the last user's files, and is cached as the start-up answer when the user wants to be remembered.
struct StandaloneLoginRequest : LoginRequest {
  void onResult(const RequestResult& result) override;
};

/// Signs out on this device whatever becomes of the call, and so always succeeds.
struct StandaloneLogoutRequest : LogoutRequest {
  void onResult(const RequestResult& result) override;
  void onFault() override { onResult({}); }
};

struct StandaloneGetLPRequest : CachedRequest<GetLPRequest, QuorvaneEvent::GET_USER_LPS, &Value::isArray> {};

/// Fails without an alert while there is no network.
struct StandaloneGetAllAlertsRequest : GetAllAlertsRequest {
  StandaloneGetAllAlertsRequest();
};

/// Says nothing of a fault: the account card simply goes without its bonus strip.
struct StandaloneGetBestPartnerRequest : GetBestPartnerRequest {
  void onFault() override {}
};

struct StandaloneGetCertificationRequest
    : CachedRequest<GetCertificationRequest, QuorvaneEvent::GET_CERTIFICATION, &Value::isText> {};

struct StandaloneGetPrivacyRequest : CachedRequest<GetPrivacyRequest, QuorvaneEvent::GET_PRIVACY_STMT, &Value::isText> {
};

}  // namespace qv
