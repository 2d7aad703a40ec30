/*
 * Holds the table that ties each event type sent to the service to a request class and to a
 * function that turns the event's data into the call's arguments. The controller reads it twice
 * over: handledTypes takes the types to subscribe, and sendRequest takes the matching row to build
 * and send a call. The argument functions return positional lists, so the order of their values is
 * part of the contract with the service.
 */
#include "client/controller/Routes.h"

#include "client/business/AccountRequests.h"
#include "client/business/ContentRequests.h"
#include "client/business/OfferRequests.h"
#include "client/business/SessionRequests.h"
#include "client/objects/Account.h"

namespace qv {
namespace {

// Keeps a value that was never given apart from an empty one: no text becomes null, while an empty
// text stays text.
Value orNull(const std::optional<std::string>& text) {
  return text ? Value(*text) : Value(nullptr);
}

// Gives an empty list, not a list with a null in it, so any data on the event are left out of the
// call.
List nothing(const QuorvaneEvent&) {
  return {};
}

// The whole value is the one argument. An event sent without data still gives a list of one,
// holding null.
List payload(const QuorvaneEvent& event) {
  return {event.data()};
}

/// The values of a record under these keys; one that it lacks is sent as undefined.
std::function<List(const QuorvaneEvent&)> fields(std::initializer_list<const char*> keys) {
  // The keys are copied into a vector because the array behind an initializer_list ends with the
  // call to fields, while the returned function lives on in the table. The pointers themselves are
  // to string literals, which last.
  return [keys = std::vector(keys)](const QuorvaneEvent& event) {
    List arguments;
    // The order of the keys is the order of the arguments. A missing value keeps its place:
    // SET_REMIND_PWD without a password sends login, undefined, reminder, so the reminder is still
    // third.
    for (const char* key : keys) arguments.push_back(event.data()[key]);
    return arguments;
  };
}

// Stricter than fields: a value that is missing or of the wrong kind is sent as null. A login
// "ann" with the number 5 as password and no autoLogin gives "ann", null, null.
List credentials(const QuorvaneEvent& event) {
  const auto field = [&](const char* key, Value::Kind kind) {
    return event.data()[key].kind() == kind ? event.data()[key] : Value(nullptr);
  };
  return {field("login", Value::Kind::Text), field("password", Value::Kind::Text),
          field("autoLogin", Value::Kind::Boolean)};
}

// Reads a UserProfile, not a record. An event with other data gives an empty profile, so the call
// still has its six arguments.
List signUp(const QuorvaneEvent& event) {
  const auto& user = event.as<UserProfile>();
  return {user.account, user.password, user.firstName, user.lastName, orNull(user.captcha), user.signUpURL};
}

// The password comes first and the account second, the reverse of signUp, so the two lists cannot
// be shared.
List profileChange(const QuorvaneEvent& event) {
  const auto& user = event.as<UserProfile>();
  return {user.password, user.account, user.firstName, user.lastName};
}

// Both values are texts, so swapping them would compile and send the new password as the old one.
List passwordChange(const QuorvaneEvent& event) {
  const auto& change = event.as<ChangePassword>();
  return {change.oldPassword, change.newPassword};
}

// Serves both adding and updating an account. A password that was not given goes out as null,
// which differs from an empty one.
List programAccount(const QuorvaneEvent& event) {
  const auto& info = event.as<UserLPInfo>();
  return {info.programId, info.account, orNull(info.password), info.additional};
}

// Sends only the id taken from the alert's own record. The prID beside it serves the controller,
// for the model and the views.
List alertId(const QuorvaneEvent& event) {
  return {AccountAlert{event.data()["alert"]}.id()};
}

// Sends just the calculation's id and the page position from the request object.
List storedCalculation(const QuorvaneEvent& event) {
  const auto& request = event.as<OffersRequest>();
  return {request.calculationId, request.pagePosition};
}

}  // namespace

// Give each type one row: sendRequest sends for every row that matches, and handledTypes lists a
// type once per row. The order of the rows does not matter.
const std::vector<Route>& routes() {
  using E = QuorvaneEvent;
  // Built on the first call and kept until the program ends, so the returned reference stays good.
  // Rows name the factory without calling it; no request exists until an event arrives.
  // SAVE_ADVANCED_SETTINGS and DISMISS_PROGRAM_WARNING are plain events without a result type, so
  // a PendingRequest cannot wait for them.
  static const std::vector<Route> ROUTES{
      {E::GET_STARTUP_DATA, create<StartupDataRequest>, fields({"widgetId", "sessionId", "autoLogin"})},
      {E::USER_LOGIN, create<LoginRequest>, credentials},
      {E::USER_LOGOUT, create<LogoutRequest>, nothing},
      {E::SIGN_UP_USER, create<SignUpRequest>, signUp},
      {E::REMIND_PASSWORD, create<RemindPasswordRequest>, fields({"login", "captcha"})},
      {E::SET_REMIND_PWD, create<SetRemindPasswordRequest>, fields({"login", "password", "reminder"})},
      {E::TRY_LOGIN, create<TryLoginRequest>, nothing},
      {E::CHECK_AUTENTICATION, create<CheckLoggedInRequest>, nothing},
      {E::GET_PARTNER_DATA, create<GetPartnerDataRequest>, nothing},
      {E::IDENTIFY_WIDGET, create<SetDeviceTypeRequest>, fields({"widgetId", "sessionId"})},

      {E::GET_USER_LPS, create<GetLPRequest>, nothing},
      {E::GET_ALL_ALERTS, create<GetAllAlertsRequest>, nothing},
      {E::GET_LP_ALERTS, create<GetLPAlertsRequest>, payload},
      {E::DISMISS_PROGRAM_WARNING, create<DismissAlertRequest>, alertId},
      {E::UPDATE_ACCOUNT, create<UpdateAccountRequest>, payload},
      {E::DELETE_USER_LP_INFO, create<DeleteUserLPRequest>, payload},
      {E::GET_AVAIL_LPS, create<GetAvailLPRequest>, nothing},
      {E::ADD_LOYALTY_PROGRAM, create<AddLPRequest>, programAccount},
      {E::GET_USER_LP_INFO, create<GetUserLPRequest>, payload},
      {E::UPDATE_USER_LP_INFO, create<UpdateUserLPRequest>, programAccount},
      {E::GET_PROFILE, create<ProfileReuqest>, nothing},
      {E::UPDATE_PROFILE, create<UpdateProfileRequest>, profileChange},
      {E::CHANGE_PASSWORD, create<ChangePasswordRequest>, passwordChange},
      {E::REMOVE_ACCOUNT, create<RemoveAccountRequest>, payload},
      {E::GET_ALERT_SETTINGS, create<GetAlertSettingsRequest>, nothing},
      {E::SET_ALERT_SETTINGS, create<SetAlertSettingsRequest>, fields({"alertsToEmail", "alertsToDevice"})},

      {E::GET_AIRLINES, create<GetAirlinesRequest>, nothing},
      {E::GET_SUGGEST_AIRPORTS, create<SuggestRequest>, fields({"str"})},
      {E::GET_USER_OFFERS, create<GetUserOffersRequest>, fields({"airlineId", "ticketClId", "fType", "points"})},
      {E::GET_OFFERS, create<GetOffersRequest>, storedCalculation},
      {E::EMAIL_DETAILS, create<EmailDetailsRequest>, fields({"resultData", "flightGroups", "bonuses"})},
      {E::GET_ADVANCED_SETTINGS, create<AdvancedSettingsRequest>, nothing},
      {E::SAVE_ADVANCED_SETTINGS, create<SaveAdvancedSettingsRequest>, fields({"byTotal", "byAwards", "awardGoal"})},
      {E::GET_BEST_PARTNER, create<GetBestPartnerRequest>, payload},
      {E::GET_BEST_OFFERS, create<GetBestOffersRequest>, nothing},
      {E::SEARCH_PARTNER_OFFERS, create<SearchPartnerOffersRequest>,
       fields({"fromValue", "toValue", "type", "onlyBest"})},
      {E::SEARCH_PARTNER_OFFERS_BY_ID, create<SearchPartnerOffersByIdRequest>, payload},
      {E::GET_ALL_LPS, create<GetAllLPRequest>, nothing},
      {E::GET_LP_OFFERS, create<GetPartnersRequest>, payload},
      {E::REGISTER_BONUS, create<RegisterBonusRequest>, fields({"bonusId"})},
      {E::UPDATE_CLICK_COUNT, create<UpdateClickCountRequest>, payload},

      {E::GET_HELP, create<GetHelpRequest>, nothing},
      {E::GET_PRIVACY_STMT, create<GetPrivacyRequest>, nothing},
      {E::GET_CERTIFICATION, create<GetCertificationRequest>, nothing},
      {E::DONATE, create<DonateRequest>, fields({"amount", "cardNum", "expDate", "cardCode"})},
  };
  return ROUTES;
}

}  // namespace qv
