#pragma once

#include <memory>
#include <variant>

#include "client/business/RequestResult.h"
#include "client/objects/BonusRecord.h"
#include "client/objects/ValueObjects.h"
#include "core/Event.h"

namespace qv {

namespace ui {
class Component;
}

class QuorvaneEvent;

/// The type of an event that asks the service for something, and of the event that answers it.
struct RequestType : EventType<QuorvaneEvent> {
  EventType<QuorvaneEvent> result;
};

/// The data of SHOW_POPUP and REMOVE_POPUP. Screens raise them through Popups.h.
struct Popup {
  ui::Component* component = nullptr;
  /// With SHOW_POPUP, for the length of the dispatch: the root view moves the pop-up out of it.
  std::unique_ptr<ui::Component>* owner = nullptr;
};

/// The application's event: a type and its data. To ask the service and hear its answer, use a PendingRequest.
class QuorvaneEvent : public Event {
public:
  using Type = EventType<QuorvaneEvent>;
  using Data =
      std::variant<Value, RequestResult, UserProfile, UserLPInfo, ChangePassword, OffersRequest, BonusRecord, Popup>;

// Each type's value is its own name. QV_REQUEST(X) declares both X and X_RESULT, whose data is a RequestResult.
// The comments give the data; braces stand for a record.
#define QV_EVENT(name)         \
  static constexpr Type name { \
#name                      \
  }
#define QV_REQUEST(name)              \
  QV_EVENT(name##_RESULT);            \
  static constexpr RequestType name { \
    {#name}, name##_RESULT            \
  }

  // The session.
  QV_REQUEST(GET_STARTUP_DATA);  ///< {widgetId, sessionId, autoLogin}
  QV_REQUEST(USER_LOGIN);        ///< {login, password, autoLogin}
  QV_REQUEST(USER_LOGOUT);
  QV_REQUEST(SIGN_UP_USER);     ///< UserProfile
  QV_REQUEST(REMIND_PASSWORD);  ///< {login}
  QV_REQUEST(SET_REMIND_PWD);   ///< {login, password, reminder}
  QV_REQUEST(TRY_LOGIN);
  QV_REQUEST(CHECK_AUTENTICATION);
  QV_REQUEST(GET_PARTNER_DATA);
  QV_REQUEST(IDENTIFY_WIDGET);  ///< {widgetId, sessionId}

  // The tracked accounts.
  QV_REQUEST(GET_USER_LPS);
  QV_REQUEST(GET_ALL_ALERTS);
  QV_REQUEST(GET_LP_ALERTS);        ///< The record id.
  QV_REQUEST(UPDATE_ACCOUNT);       ///< The record id.
  QV_REQUEST(DELETE_USER_LP_INFO);  ///< The record id.
  QV_REQUEST(GET_USER_LP_INFO);     ///< The record id.
  QV_REQUEST(GET_BEST_PARTNER);     ///< The record id. In the installed builds no result follows a fault.
  QV_REQUEST(GET_AVAIL_LPS);
  QV_REQUEST(ADD_LOYALTY_PROGRAM);  ///< UserLPInfo
  QV_REQUEST(UPDATE_USER_LP_INFO);  ///< UserLPInfo

  // The calculator. A calculation's result holds a ResultData record as its data, or after a failure the errors.
  QV_REQUEST(GET_AIRLINES);
  QV_REQUEST(GET_SUGGEST_AIRPORTS);  ///< {str}
  QV_REQUEST(GET_USER_OFFERS);       ///< {airlineId, ticketClId, fType, points}
  QV_REQUEST(GET_OFFERS);            ///< OffersRequest
  QV_REQUEST(EMAIL_DETAILS);         ///< {resultData, flightGroups, bonuses}
  QV_REQUEST(GET_ADVANCED_SETTINGS);
  QV_EVENT(SAVE_ADVANCED_SETTINGS);  ///< {byTotal, byAwards, awardGoal}

  // Partner offers.
  QV_REQUEST(GET_BEST_OFFERS);
  QV_REQUEST(SEARCH_PARTNER_OFFERS);        ///< {fromValue, toValue}
  QV_REQUEST(SEARCH_PARTNER_OFFERS_BY_ID);  ///< The web page's request id.
  QV_REQUEST(GET_ALL_LPS);
  QV_REQUEST(GET_LP_OFFERS);       ///< The program id.
  QV_REQUEST(REGISTER_BONUS);      ///< {bonusId}
  QV_REQUEST(UPDATE_CLICK_COUNT);  ///< One value.

  // Support.
  QV_REQUEST(GET_PROFILE);
  QV_REQUEST(UPDATE_PROFILE);   ///< UserProfile
  QV_REQUEST(CHANGE_PASSWORD);  ///< ChangePassword
  QV_REQUEST(REMOVE_ACCOUNT);   ///< The password.
  QV_REQUEST(GET_ALERT_SETTINGS);
  QV_REQUEST(SET_ALERT_SETTINGS);  ///< {alertsToEmail, alertsToDevice}, each 1 or 0
  QV_REQUEST(GET_HELP);
  QV_REQUEST(GET_PRIVACY_STMT);
  QV_REQUEST(GET_CERTIFICATION);
  QV_REQUEST(DONATE);  ///< {amount, cardNum, expDate, cardCode}

  // State that the events controller keeps.
  QV_EVENT(USER_LOGGED_IN_STATUS);
  QV_EVENT(USER_LOGGED_OUT_STATUS);
  QV_EVENT(SHOW_PRELOADER);
  QV_EVENT(HIDE_PRELOADER);
  QV_EVENT(RESET_PRELOADER);
  QV_EVENT(MESSAGES_FILLED);
  QV_EVENT(RESTORE_PWD_MODE);  ///< The reminder code.
  QV_EVENT(CLEAR_COOKIES);
  QV_EVENT(BONUS_SELECTED);    ///< BonusRecord
  QV_EVENT(BONUS_UNSELECTED);  ///< BonusRecord, of which the type counts.
  QV_EVENT(LP_SELECTED);       ///< The program id.
  QV_EVENT(LP_UNSELECTED);
  QV_EVENT(DISMISS_PROGRAM_WARNING);  ///< {prID: the record id, alert: the alert's own record}
  QV_EVENT(UPDATE_ALERTS_BY_LP_ID);   ///< {lpID: the record id, alerts}
  QV_EVENT(SHOW_OFFLINE_DIALOG);      ///< The message.

  // For the views.
  QV_EVENT(SHOW_POPUP);                 ///< Popup
  QV_EVENT(REMOVE_POPUP);               ///< Popup
  QV_EVENT(BONUS_SELECTION);            ///< {id: the selected program, selected}
  QV_EVENT(PROGRAM_WARNING_DISMISSED);  ///< The record id.
  QV_EVENT(GO_OFFLINE);

#undef QV_REQUEST
#undef QV_EVENT

  explicit QuorvaneEvent(Type type, Data data = Value(nullptr), unsigned requestId = 0);

  /// Sends this event on the application bus. Every listener has run when it returns.
  bool dispatch();

  /// The data when it is a T; otherwise null.
  template <class T>
  const T* find() const {
    return std::get_if<T>(&data_);
  }

  /// The data when it is a T; otherwise an empty T.
  template <class T>
  const T& as() const {
    static const T empty{};
    return find<T>() ? *find<T>() : empty;
  }

  const Value& data() const {
    return as<Value>();
  }
  const RequestResult& result() const {
    return as<RequestResult>();
  }

  /// A result has the id of the request event that it answers; 0 when the sender gave that none.
  unsigned requestId() const {
    return requestId_;
  }

private:
  Data data_;
  unsigned requestId_;
};

}  // namespace qv
