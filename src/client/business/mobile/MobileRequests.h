#pragma once

#include "client/business/standalone/StandaloneRequests.h"
#include "client/model/QuorvaneModelLocator.h"

namespace qv {

/// A device is easily lost, so the accounts are cached only for a user who wants to be remembered on it.
struct MobileGetLPRequest : StandaloneGetLPRequest {
  void relay(const RequestResult& result) override {
    if (model_.isAutoLoggedIn) StandaloneGetLPRequest::relay(result);
  }
};

struct MobileGetPrivacyRequest : StandaloneGetPrivacyRequest {};

}  // namespace qv
