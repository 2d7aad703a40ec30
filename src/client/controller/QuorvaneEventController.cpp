/*
 * Acts on bus events one at a time: state events become model writes, and the others go out as
 * remote calls. handleEvent picks the branch by type; its last branch looks up the route, has
 * createRequest build the request object, and gives it the id and the arguments. The overlay
 * counters and the model carry state from one event to the next. The host subclasses change only
 * createRequest, trying their own variants before they fall back on the parent class.
 */
#include "client/controller/QuorvaneEventController.h"

#include <algorithm>
#include <stdexcept>

#include "client/business/mobile/MobileRequests.h"
#include "client/business/standalone/StandaloneRequests.h"
#include "client/controller/QuorvaneEventListener.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Logger.h"
#include "client/objects/QVCookie.h"
#include "client/view/Alerts.h"
#include "core/Scope.h"

namespace qv {

using E = QuorvaneEvent;

QuorvaneEventController& QuorvaneEventController::getInstance() {
  return QuorvaneEventListener::getInstance().controller();
}

QuorvaneEventController::QuorvaneEventController() : model_(QuorvaneModelLocator::getInstance()) {
  // The listener makes its controller inside its own constructor, before the scope can find it. A
  // listener found here therefore means that the run already has a controller.
  if (Scope::find<QuorvaneEventListener>()) throw std::logic_error("Only one event controller class enabled");
}

std::vector<E::Type> QuorvaneEventController::handledTypes() {
  std::vector<E::Type> types{
      E::SHOW_PRELOADER,         E::HIDE_PRELOADER,     E::RESET_PRELOADER,  E::USER_LOGGED_IN_STATUS,
      E::USER_LOGGED_OUT_STATUS, E::MESSAGES_FILLED,    E::RESTORE_PWD_MODE, E::CLEAR_COOKIES,
      E::BONUS_SELECTED,         E::BONUS_UNSELECTED,   E::LP_SELECTED,      E::LP_UNSELECTED,
      E::UPDATE_ALERTS_BY_LP_ID, E::SHOW_OFFLINE_DIALOG};
  // DISMISS_PROGRAM_WARNING has its own branch in handleEvent but comes in here, through its
  // route. Naming it above as well would subscribe it twice and handle each dismissal twice.
  for (const auto& route : routes()) types.push_back(route.type);
  return types;
}

void QuorvaneEventController::handleEvent(const QuorvaneEvent& event) {
  Logger::log("QuorvaneEventController eventHandler: " + std::string(event.type()));
  const E::Type type{event.type()};
  const Value& data = event.data();

  if (type == E::SHOW_PRELOADER || type == E::HIDE_PRELOADER) {
    // Truthy data mark a hold from holdPreloader. With one plain show and one hold, two plain
    // hides bring the plain count to 0 and not -1, the held count stays 1, and the overlay remains
    // visible.
    int& count = data.truthy() ? heldCount_ : preloaderCount_;
    count = std::max(count + (type == E::SHOW_PRELOADER ? 1 : -1), 0);
    model_.preloaderVisible = preloaderCount_ + heldCount_ > 0;
  } else if (type == E::RESET_PRELOADER) {
    // The handles of holdPreloader hear this event too and stop counting, so none of them later
    // sends a hide that would end a newer hold.
    preloaderCount_ = heldCount_ = 0;
    model_.preloaderVisible = false;
  } else if (type == E::USER_LOGGED_IN_STATUS) {
    model_.loginStatus = ConfigConstants::LOGIN_STATUS_LOGGED_IN;
  } else if (type == E::USER_LOGGED_OUT_STATUS) {
    signOut();
  } else if (type == E::MESSAGES_FILLED) {
    model_.messagesFilled = true;
  } else if (type == E::RESTORE_PWD_MODE) {
    model_.reminderCode = data.text();
  } else if (type == E::CLEAR_COOKIES) {
    QVCookie::clearCookie();
  } else if (type == E::BONUS_SELECTED) {
    selectBonus(event.as<BonusRecord>());
  } else if (type == E::BONUS_UNSELECTED) {
    model_.bonusesByType.erase(event.as<BonusRecord>().type);
    announceBonusSelection(false);
  } else if (type == E::LP_SELECTED) {
    model_.selectedLPId = data.text();
  } else if (type == E::LP_UNSELECTED) {
    model_.selectedLPId.set(QuorvaneModelLocator::NO_PROGRAM);
  } else if (type == E::UPDATE_ALERTS_BY_LP_ID) {
    model_.updateAlertsByLPId(data["lpID"], data["alerts"]);
  } else if (type == E::SHOW_OFFLINE_DIALOG) {
    showOfflineDialog(data.text());
  } else if (type == E::DISMISS_PROGRAM_WARNING) {
    dismissWarning(event);
  } else {
    // Written before the call goes out, so the model already names the record when the answer
    // comes.
    if (type == E::GET_USER_LP_INFO) model_.programIDToEdit = data;
    sendRequest(event);
  }
}

void QuorvaneEventController::sendRequest(const QuorvaneEvent& event) {
  for (const auto& route : routes()) {
    // The loop does not stop at a match, so a type with two rows in the table would be sent twice.
    if (route.type.name != event.type()) continue;
    const auto request = createRequest(route);
    // The result event carries this id back, and PendingRequest ignores a result whose id is not
    // its own.
    request->setRequestId(event.requestId());
    request->sendRequest(route.arguments(event));
  }
}

void QuorvaneEventController::signOut() {
  // A visitor may be told again and again that they are signed out, and keeps their calculation.
  if (model_.loginStatus == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) return;
  // Runs from the unknown status (-1) as well as from logged in (1). The data go first, so they
  // are cleared by the time the status says logged out.
  model_.clearUserData();
  model_.loginStatus = ConfigConstants::LOGIN_STATUS_LOGGED_OUT;
}

void QuorvaneEventController::selectBonus(BonusRecord bonus) {
  if (auto* current = model_.currentRB(bonus.type)) {
    // Selecting the same bonus again must not deselect it; only a different one of the same type
    // is let go of.
    if (current->get() != bonus.rb) current->get().deselect();
    current->set(bonus.rb);
  }
  // The bonus is this method's own copy, so the event's data stay as sent. The program id has to
  // be set before the copy goes into the map below.
  bonus.lpId = model_.selectedLPId.get();
  model_.setLastUpdatedBonusAward(bonus.award);
  model_.setLastUpdatedBonusLPId(bonus.lpId);
  // Keyed by type: a second bonus of one type replaces the first, and BONUS_UNSELECTED needs no
  // more than the type to remove it.
  model_.bonusesByType[bonus.type] = bonus;
  announceBonusSelection(true);
}

// The id is that of the program selected now, even when a bonus is unselected. The dispatch runs
// inside the handling of the causing event, so BONUS_SELECTION is heard before the later listeners
// of that event get their turn.
void QuorvaneEventController::announceBonusSelection(bool selected) {
  E(E::BONUS_SELECTION, Value::record({{"id", model_.selectedLPId.get()}, {"selected", selected}})).dispatch();
}

void QuorvaneEventController::dismissWarning(const QuorvaneEvent& event) {
  const Value recordId = event.data()["prID"];
  // The alert leaves the model, and the views are told, without waiting for the service to answer.
  // A failed call does not bring the alert back here.
  model_.removeAlert(recordId, event.data()["alert"]);
  sendRequest(event);
  E(E::PROGRAM_WARNING_DISMISSED, recordId).dispatch();
}

void QuorvaneEventController::showOfflineDialog(const std::string& message) {
  // Once offline, there is no choice left to offer, so the message is dropped.
  if (model_.isOffline()) return;
  showErrorAlert("Error", message, {Alert::OK_LABEL, "Offline Mode"}, [](Alert::Code detail) {
    if (detail == Alert::OTHER) E(E::GO_OFFLINE).dispatch();
  });
}

std::shared_ptr<ServiceRequest> QuorvaneEventController::createRequest(const Route& route) {
  return route.createRequest();
}

// A type without a variant here, such as GET_HELP, falls through to the factory in its route.
std::shared_ptr<ServiceRequest> StandaloneEventsController::createRequest(const Route& route) {
  if (route.type == E::GET_STARTUP_DATA) return create<StandaloneStartupDataRequest>();
  if (route.type == E::USER_LOGIN) return create<StandaloneLoginRequest>();
  if (route.type == E::USER_LOGOUT) return create<StandaloneLogoutRequest>();
  if (route.type == E::GET_USER_LPS) return create<StandaloneGetLPRequest>();
  if (route.type == E::GET_ALL_ALERTS) return create<StandaloneGetAllAlertsRequest>();
  if (route.type == E::GET_BEST_PARTNER) return create<StandaloneGetBestPartnerRequest>();
  if (route.type == E::GET_CERTIFICATION) return create<StandaloneGetCertificationRequest>();
  if (route.type == E::GET_PRIVACY_STMT) return create<StandaloneGetPrivacyRequest>();
  return QuorvaneEventController::createRequest(route);
}

std::shared_ptr<ServiceRequest> MobileEventsController::createRequest(const Route& route) {
  // Tested before the parent class, which has variants of its own for both types. USER_LOGIN, for
  // one, passes on and gets the desktop variant.
  if (route.type == E::GET_USER_LPS) return create<MobileGetLPRequest>();
  if (route.type == E::GET_PRIVACY_STMT) return create<MobileGetPrivacyRequest>();
  return StandaloneEventsController::createRequest(route);
}

}  // namespace qv
