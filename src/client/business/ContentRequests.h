#pragma once

#include "client/business/ServiceRequest.h"

// The texts of the support screen, each kept in the model, and the donation.

namespace qv {

struct GetCertificationRequest : ServiceRequest {
  GetCertificationRequest()
      : ServiceRequest({Properties::widgetService, "getCert", QuorvaneEvent::GET_CERTIFICATION_RESULT, Audience::Anyone,
                        "cert"}) {}
  void onResult(const RequestResult& result) override;
};

struct GetHelpRequest : ServiceRequest {
  GetHelpRequest()
      : ServiceRequest(
            {Properties::widgetService, "getHelp", QuorvaneEvent::GET_HELP_RESULT, Audience::Anyone, "privacy"}) {}
  void onResult(const RequestResult& result) override;
};

/// The model gets the terms without their font faces; the result keeps them.
struct GetPrivacyRequest : ServiceRequest {
  GetPrivacyRequest()
      : ServiceRequest({Properties::widgetService, "getPrivacyStatement", QuorvaneEvent::GET_PRIVACY_STMT_RESULT,
                        Audience::Anyone, "privacy"}) {}
  void onResult(const RequestResult& result) override;
};

struct DonateRequest : ServiceRequest {
  DonateRequest() : ServiceRequest({Properties::PartnerService, "gift", QuorvaneEvent::DONATE_RESULT}) {}
};

}  // namespace qv
