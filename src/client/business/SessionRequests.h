#pragma once

#include "client/business/ServiceRequest.h"

// Starting up, signing in, up and out, and the password reminder.

namespace qv {

/// Opens the session: who is signed in, and whose website this is. A late answer must not undo a sign-out.
struct StartupDataRequest : ServiceRequest {
  StartupDataRequest()
      : ServiceRequest(
            {Properties::widgetService, "startupData", QuorvaneEvent::GET_STARTUP_DATA_RESULT, Audience::User}) {}
  void sendRequest(List arguments) override;
  void onResult(const RequestResult& result) override;
};

/// Its answer has the form of the start-up answer, and is taken into the model alike.
struct LoginRequest : ServiceRequest {
  LoginRequest() : ServiceRequest({Properties::widgetService, "loginWidget", QuorvaneEvent::USER_LOGIN_RESULT}) {}
  void onResult(const RequestResult& result) override;
};

/// Gives up the auto-login value, whatever the service answers.
struct LogoutRequest : ServiceRequest {
  LogoutRequest() : ServiceRequest({Properties::AuthService, "logout", QuorvaneEvent::USER_LOGOUT_RESULT}) {}
  void sendRequest(List arguments) override;
  void onResult(const RequestResult& result) override;
};

/// Signs in with the stored auto-login value, and keeps its successor.
struct TryLoginRequest : ServiceRequest {
  TryLoginRequest() : ServiceRequest({Properties::AuthService, "autoLogin", QuorvaneEvent::TRY_LOGIN_RESULT}) {}
  void sendRequest(List arguments) override;
  void onResult(const RequestResult& result) override;
};

struct CheckLoggedInRequest : ServiceRequest {
  CheckLoggedInRequest()
      : ServiceRequest({Properties::AuthService, "isAuthenticated", QuorvaneEvent::CHECK_AUTENTICATION_RESULT}) {}
};

struct SignUpRequest : ServiceRequest {
  SignUpRequest() : ServiceRequest({Properties::AuthService, "signUp", QuorvaneEvent::SIGN_UP_USER_RESULT}) {}
};

struct RemindPasswordRequest : ServiceRequest {
  RemindPasswordRequest()
      : ServiceRequest({Properties::AuthService, "reminderUser", QuorvaneEvent::REMIND_PASSWORD_RESULT}) {}
};

struct SetRemindPasswordRequest : ServiceRequest {
  SetRemindPasswordRequest()
      : ServiceRequest({Properties::AuthService, "setRemindedUserPass", QuorvaneEvent::SET_REMIND_PWD_RESULT}) {}
};

struct SetDeviceTypeRequest : ServiceRequest {
  SetDeviceTypeRequest()
      : ServiceRequest({Properties::AuthService, "setDeviceType", QuorvaneEvent::IDENTIFY_WIDGET_RESULT}) {}
};

struct GetPartnerDataRequest : ServiceRequest {
  GetPartnerDataRequest()
      : ServiceRequest({Properties::PartnerService, "getPartnerData", QuorvaneEvent::GET_PARTNER_DATA_RESULT}) {}
};

}  // namespace qv
