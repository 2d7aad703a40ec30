/*
 * Describes the calculator, airport, airline and partner offer calls as data for ServiceRequest,
 * which sends them and raises their events. What differs most in effect is the audience. User ties
 * the answer to the user generation at construction, UserOrVisitor does so only if a confirmed
 * user is known at that moment, and the default, Anyone, lets an answer through after a sign-out
 * as well.
 */
#pragma once

#include "client/business/ServiceRequest.h"

// The trip calculator and the offers of partners.

namespace qv {

/// Puts its answer into the model as a ResultData. After a failure the errors travel as the result's data.
class CalculationRequest : public ServiceRequest {
protected:
  using ServiceRequest::ServiceRequest;

  // Both calculation requests write the same model field, so the answer that arrives last is the
  // one that stays.
  void onResult(const RequestResult& result) override;
};

/// The trip that the user entered.
struct GetUserOffersRequest : CalculationRequest {
  // The payload is read from "returnData"; under the default key the data would be null, and each
  // calculation would count as failed.
  GetUserOffersRequest()
      : CalculationRequest({Properties::widgetService, "userSearch", QuorvaneEvent::GET_USER_OFFERS_RESULT,
                            Audience::User, "returnData"}) {}
};

/// A calculation that the web page has stored.
struct GetOffersRequest : CalculationRequest {
  GetOffersRequest()
      : CalculationRequest({Properties::widgetService, "getOffers", QuorvaneEvent::GET_OFFERS_RESULT,
                            Audience::UserOrVisitor, "returnData"}) {}
};

// Made for Anyone and without a request of its own for the model: the suggestions exist only in
// the event. Answers can overtake each other, and setRequestId lets a listener tell them apart.
struct SuggestRequest : ServiceRequest {
  SuggestRequest()
      : ServiceRequest({Properties::widgetService, "suggestAirports", QuorvaneEvent::GET_SUGGEST_AIRPORTS_RESULT}) {}
};

/// Fills the model's airlines; a failure empties them.
struct GetAirlinesRequest : ServiceRequest {
  GetAirlinesRequest()
      : ServiceRequest({Properties::widgetService, "getAirlinesListWithTC", QuorvaneEvent::GET_AIRLINES_RESULT}) {}
  // Runs for faults and connection failures too, so these also empty the airlines.
  void onResult(const RequestResult& result) override;
};

// The settings reach listeners through the event and are not stored in the model here.
struct AdvancedSettingsRequest : ServiceRequest {
  AdvancedSettingsRequest()
      : ServiceRequest({Properties::UserService, "getAdvancedSettings", QuorvaneEvent::GET_ADVANCED_SETTINGS_RESULT,
                        Audience::User}) {}
};

// Raises no result event, so nothing tells the caller that the settings have been saved.
struct SaveAdvancedSettingsRequest : ServiceRequest {
  SaveAdvancedSettingsRequest()
      : ServiceRequest({Properties::UserService, "saveAdvancedSettings", std::nullopt, Audience::User}) {}
};

struct EmailDetailsRequest : ServiceRequest {
  EmailDetailsRequest()
      : ServiceRequest({Properties::widgetService, "emailMe", QuorvaneEvent::EMAIL_DETAILS_RESULT, Audience::User}) {}
};

struct GetBestPartnerRequest : ServiceRequest {
  GetBestPartnerRequest()
      : ServiceRequest({Properties::widgetService, "getBestPartnerOffer", QuorvaneEvent::GET_BEST_PARTNER_RESULT,
                        Audience::User}) {}
};

// A visitor may ask as well; a request made before the user is confirmed carries no generation,
// and its answer is delivered even if the user changes meanwhile.
struct GetBestOffersRequest : ServiceRequest {
  GetBestOffersRequest()
      : ServiceRequest({Properties::widgetService, "getCalculatedBestOffers", QuorvaneEvent::GET_BEST_OFFERS_RESULT,
                        Audience::UserOrVisitor}) {}
};

struct GetPartnersRequest : ServiceRequest {
  GetPartnersRequest()
      : ServiceRequest({Properties::widgetService, "getPartnerOffers", QuorvaneEvent::GET_LP_OFFERS_RESULT,
                        Audience::UserOrVisitor}) {}
};

struct SearchPartnerOffersRequest : ServiceRequest {
  SearchPartnerOffersRequest()
      : ServiceRequest({Properties::widgetService, "searchPartnerOffers", QuorvaneEvent::SEARCH_PARTNER_OFFERS_RESULT,
                        Audience::UserOrVisitor}) {}
};

// Has its own event type, so its answers do not reach those who listen for
// SearchPartnerOffersRequest.
struct SearchPartnerOffersByIdRequest : ServiceRequest {
  SearchPartnerOffersByIdRequest()
      : ServiceRequest({Properties::widgetService, "getFilterBonusById",
                        QuorvaneEvent::SEARCH_PARTNER_OFFERS_BY_ID_RESULT, Audience::UserOrVisitor}) {}
};

struct RegisterBonusRequest : ServiceRequest {
  RegisterBonusRequest()
      : ServiceRequest(
            {Properties::widgetService, "bonusRegistration", QuorvaneEvent::REGISTER_BONUS_RESULT, Audience::User}) {}
};

struct GetAllLPRequest : ServiceRequest {
  GetAllLPRequest()
      : ServiceRequest({Properties::widgetService, "getLProgramsList", QuorvaneEvent::GET_ALL_LPS_RESULT}) {}
};

struct UpdateClickCountRequest : ServiceRequest {
  UpdateClickCountRequest()
      : ServiceRequest({Properties::widgetService, "updateClickCount", QuorvaneEvent::UPDATE_CLICK_COUNT_RESULT}) {}
};

}  // namespace qv
