/*
 * Ties each account, alert and profile call to a service, a remote method, a result event and the
 * reply key of its payload; ServiceRequest does the sending and the parsing. They are made for
 * Audience::User, so the user generation is noted when the object is constructed, and a request
 * should not be kept for use after it changes. An answer from an older generation raises the event
 * with the empty failed result and bypasses the onResult overrides.
 */
#pragma once

#include "client/business/ServiceRequest.h"

// The tracked accounts and their alerts, and the user's own profile.

namespace qv {

/// Fills the model's account list; a failure empties it.
struct GetLPRequest : ServiceRequest {
  // The payload lies under "programs" in the reply, not under the default "data"; with the wrong
  // key the call would still succeed, but with null data.
  GetLPRequest()
      : ServiceRequest({Properties::UserService, "getUserLPrograms", QuorvaneEvent::GET_USER_LPS_RESULT, Audience::User,
                        "programs"}) {}
  // A fault or a lost connection also arrives here as a failure, but the late answer of a user who
  // has left does not, so it cannot empty the next user's list.
  void onResult(const RequestResult& result) override;
};

/// Fills the model's lists of the programs that can be added.
struct GetAvailLPRequest : ServiceRequest {
  GetAvailLPRequest()
      : ServiceRequest({Properties::UserService, "getAvailUserLProgram", QuorvaneEvent::GET_AVAIL_LPS_RESULT,
                        Audience::User, "programs"}) {}
  void onResult(const RequestResult& result) override;
};

// Has no onResult of its own, so the model's account list stays as it was and the outcome travels
// in the event alone.
struct AddLPRequest : ServiceRequest {
  AddLPRequest()
      : ServiceRequest(
            {Properties::UserService, "addUserLPInfo", QuorvaneEvent::ADD_LOYALTY_PROGRAM_RESULT, Audience::User}) {}
};

struct UpdateUserLPRequest : ServiceRequest {
  UpdateUserLPRequest()
      : ServiceRequest(
            {Properties::UserService, "updateUserLPInfo", QuorvaneEvent::UPDATE_USER_LP_INFO_RESULT, Audience::User}) {}
};

// Calls deleteUserLPInfo for a tracked program; the similarly named RemoveAccountRequest calls
// deleteProfile instead.
struct DeleteUserLPRequest : ServiceRequest {
  DeleteUserLPRequest()
      : ServiceRequest(
            {Properties::UserService, "deleteUserLPInfo", QuorvaneEvent::DELETE_USER_LP_INFO_RESULT, Audience::User}) {}
};

/// Fetches the account to edit into the model.
struct GetUserLPRequest : ServiceRequest {
  GetUserLPRequest()
      : ServiceRequest(
            {Properties::UserService, "getUserLPInfo", QuorvaneEvent::GET_USER_LP_INFO_RESULT, Audience::User}) {}
  void onResult(const RequestResult& result) override;
};

/// Refreshes one account, and puts it in its place in the model's list.
struct UpdateAccountRequest : ServiceRequest {
  UpdateAccountRequest()
      : ServiceRequest({Properties::UserService, "updateUserTotal", QuorvaneEvent::UPDATE_ACCOUNT_RESULT,
                        Audience::User, "userTotal"}) {}
  void onResult(const RequestResult& result) override;
};

/// Replaces the model's alerts, whatever the outcome.
struct GetAllAlertsRequest : ServiceRequest {
  GetAllAlertsRequest()
      : ServiceRequest(
            {Properties::AlertService, "getAllAlerts", QuorvaneEvent::GET_ALL_ALERTS_RESULT, Audience::User}) {}
  void onResult(const RequestResult& result) override;
};

// Unlike GetAllAlertsRequest, it leaves the model's alerts alone: its answer is found in the
// event's result.
struct GetLPAlertsRequest : ServiceRequest {
  GetLPAlertsRequest()
      : ServiceRequest(
            {Properties::AlertService, "getProgramAlerts", QuorvaneEvent::GET_LP_ALERTS_RESULT, Audience::User}) {}
};

// With no result type the base raises no result event, so a caller cannot wait for the outcome;
// faults still reset the preloader and may show an alert.
struct DismissAlertRequest : ServiceRequest {
  DismissAlertRequest() : ServiceRequest({Properties::AlertService, "dismissAlert", std::nullopt, Audience::User}) {}
};

/// Fetches the profile into the model.
struct ProfileReuqest : ServiceRequest {
  ProfileReuqest()
      : ServiceRequest(
            {Properties::UserService, "getProfile", QuorvaneEvent::GET_PROFILE_RESULT, Audience::User, "profile"}) {}
  void onResult(const RequestResult& result) override;
};

// Leaves the profile in the model as it was, even after a success.
struct UpdateProfileRequest : ServiceRequest {
  UpdateProfileRequest()
      : ServiceRequest(
            {Properties::UserService, "changeProfile", QuorvaneEvent::UPDATE_PROFILE_RESULT, Audience::User}) {}
};

struct ChangePasswordRequest : ServiceRequest {
  ChangePasswordRequest()
      : ServiceRequest(
            {Properties::UserService, "changePassword", QuorvaneEvent::CHANGE_PASSWORD_RESULT, Audience::User}) {}
};

struct RemoveAccountRequest : ServiceRequest {
  RemoveAccountRequest()
      : ServiceRequest(
            {Properties::UserService, "deleteProfile", QuorvaneEvent::REMOVE_ACCOUNT_RESULT, Audience::User}) {}
};

// The settings are not kept in the model; a listener has to take them from the event.
struct GetAlertSettingsRequest : ServiceRequest {
  GetAlertSettingsRequest()
      : ServiceRequest(
            {Properties::UserService, "getAlertSettings", QuorvaneEvent::GET_ALERT_SETTINGS_RESULT, Audience::User}) {}
};

struct SetAlertSettingsRequest : ServiceRequest {
  SetAlertSettingsRequest()
      : ServiceRequest(
            {Properties::UserService, "setAlertSettings", QuorvaneEvent::SET_ALERT_SETTINGS_RESULT, Audience::User}) {}
};

}  // namespace qv
