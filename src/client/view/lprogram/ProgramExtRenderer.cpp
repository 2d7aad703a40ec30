/*
 * Shows one account on two pages of a stack, the card with its buttons and a single alert in full,
 * and runs the account's requests. Update takes two steps: its answer, good or bad, leads to a
 * request for the alerts, and the answer to that one is passed to the model and announced to
 * listeners. The requests lie in a map by record id, so that each account has its own and the
 * buttons follow those of the account on show. The pointers to the child views are filled by
 * createChildren, which must run before the methods that draw.
 */
#include "client/view/lprogram/ProgramExtRenderer.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/custcomps/Button.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "ui/Stage.h"

namespace qv {

using ui::FILL;

void ProgramExtRenderer::createChildren() {
  programContainer_ = &addPage<ui::VBox>();
  programContainer_->setStyleName("extProgMainContainer");
  enableDragScrolling(*programContainer_);
  expsContainer_ = &programContainer_->add<Repeater<ShortExpirationWarning>>({.width = FILL, .gap = 4});
  expsContainer_->on(WarningEvent::SELECT, [this](WarningEvent& event) { showWarning(event.alert); });
  details_ = &programContainer_->add<AccountDetails>();

  // Hands back the button so that the caller can keep it. Update and Delete are kept because
  // updateButtons switches them; Edit sends no request and needs no such switching.
  const auto addAction = [this](const char* label, auto handler) {
    auto& button = details_->actions().add<Button>({.width = FILL, .height = 22}, label, "buttonGreen");
    button.onClick(handler);
    return &button;
  };
  updateButton_ = addAction("Update", [this] { onUpdateAccount(); });
  addAction("Edit", [this] { dispatchEvent(LProgramEvent(LProgramEvent::EDIT_PROGRAM, account_.recID())); });
  deleteButton_ = addAction("Delete", [this] { onDelConfirm(); });

  expandedWarning_ = &addPage<ExpExpirationWarning>();
  expandedWarning_->on(WarningEvent::CANCEL, [this] { leaveWarning(); });
  expandedWarning_->on(WarningEvent::SELECT, [this](WarningEvent& event) { dismissAlert(event.alert); });

  // Only an alert of the model's present lists can be dismissed from them.
  keep(QuorvaneModelLocator::getInstance().programsAlerts.bind([this](const Value&) {
    redrawAlerts();
    showProgram();
  }));
}

void ProgramExtRenderer::setDataProvider(Account account) {
  // Leaving early keeps the scroll position and an open warning as they are when the same record
  // is set again.
  if (account == account_) return;
  account_ = std::move(account);
  showProgram();
  redrawAlerts();
  details_->fillData(account_);
  updateButtons();
  programContainer_->setVerticalScrollPosition(0);
}

void ProgramExtRenderer::clear() {
  // The map is emptied before the card is redrawn, so that updateButtons does not find a request
  // of the old account.
  requests_.clear();
  expandedWarning_->setData({});
  setDataProvider({});
}

void ProgramExtRenderer::updateButtons() {
  // The lookup adds an empty set of requests for an account that has none yet.
  updateButton_->setEnabled(!requestsOf(account_).update.isPending());
  deleteButton_->setEnabled(!requestsOf(account_).removal.isPending());
}

// Alerts

void ProgramExtRenderer::showProgram() {
  setSelectedChild(programContainer_);
}

void ProgramExtRenderer::showWarning(const AccountAlert& alert) {
  // Taken before the page changes, since the focus moves to the full warning below. leaveWarning
  // gives it back.
  chosenBox_ = ui::Stage::current().focus().focused();
  expandedWarning_->setData(alert);
  setSelectedChild(expandedWarning_);
  expandedWarning_->setFocus();
}

void ProgramExtRenderer::leaveWarning() {
  showProgram();
  // The pointer is weak, so it is empty once the box has been removed, and dismissAlert empties it
  // on purpose. The focus then goes to the first warning left, or to Update when there is none.
  if (chosenBox_) {
    chosenBox_->setFocus();
  } else {
    (expsContainer_->childCount() > 0 ? expsContainer_->childAt(0) : *updateButton_).setFocus();
  }
}

void ProgramExtRenderer::redrawAlerts() {
  const Value alerts = QuorvaneModelLocator::getInstance().getAlertsByLPId(account_.recID());
  expsContainer_->show(viewsOf<AccountAlert>(alerts), [](auto& box, const auto& alert) { box.setData(alert); });
}

void ProgramExtRenderer::dismissAlert(const AccountAlert& alert) {
  const auto data = Value::record({{"prID", account_.recID()}, {"alert", alert.record}});
  QuorvaneEvent(QuorvaneEvent::DISMISS_PROGRAM_WARNING, data).dispatch();
  redrawAlerts();
  // The boxes are reused, so the remembered one may hold another alert by now. When three alerts
  // become two, Repeater removes its first box and refills the others, and the box that was chosen
  // for the second alert shows the first.
  chosenBox_ = nullptr;
  leaveWarning();
}

// Update

void ProgramExtRenderer::onUpdateAccount() {
  if (!account_.program()) return;
  QuorvaneModelLocator::getInstance().trackPage("/Button - Update LP");
  requestsOf(account_).update.sendBusy(
      QuorvaneEvent::UPDATE_ACCOUNT, account_.recID(),
      [this, asked = account_](const RequestResult& result) { onUpdateResult(asked, result); });
  // Has to follow the send, because the button's state is read from the pending request.
  updateButtons();
}

void ProgramExtRenderer::onUpdateResult(const Account& asked, const RequestResult& result) {
  const Account refreshed{result.data};
  // An answer that is marked as a success but carries no program counts as a failure.
  const bool succeeded = result.isSuccessfull && refreshed.program();
  // After a failure the account that asked is carried on in place of the refreshed one, so the
  // later steps always have a record to work with.
  const auto onAlerts = [this, account = succeeded ? refreshed : asked](const RequestResult& alerts) {
    onGetLPAlerts(account, alerts);
  };

  auto& request = requestsOf(asked).alerts;
  if (succeeded) {
    request.sendBusy(QuorvaneEvent::GET_LP_ALERTS, asked.recID(), onAlerts);
    if (shows(asked.recID())) setDataProvider(refreshed);
  } else {
    request.send(QuorvaneEvent::GET_LP_ALERTS, asked.recID(), onAlerts);  // The failure ends the busy overlay.
    const auto refusal = result.fieldError("authPassword");
    showAlert(MessageStore::LPV_UPDATE_ERR_TITLE, refusal.empty() ? MessageStore::LPV_UPDATE_ERR_MESS.get() : refusal);
  }
  updateButtons();
}

void ProgramExtRenderer::onGetLPAlerts(const Account& account, const RequestResult& result) {
  // If the alerts can't be had, the model keeps those it has. UPDATE_PROGRAM is raised in both
  // cases.
  if (result.isSuccessfull) {
    const auto data = Value::record({{"lpID", account.recID()}, {"alerts", result.data}});
    QuorvaneEvent(QuorvaneEvent::UPDATE_ALERTS_BY_LP_ID, data).dispatch();
  }
  dispatchEvent(LProgramEvent(LProgramEvent::UPDATE_PROGRAM, account.record));
  redrawAlerts();
  updateButtons();
  // The button lost the focus when it was disabled.
  if (shows(account.recID()) && updateButton_->isUsable() && !ui::Stage::current().focus().focused()) {
    updateButton_->setFocus();
  }
}

// Delete

void ProgramExtRenderer::onDelConfirm() {
  showAlert("Remove Program", "Do you really want to delete this loyalty program?", {Alert::YES_LABEL, Alert::NO_LABEL},
            [card = Weak(this), recID = account_.recID()](Alert::Code answer) {
              // The card may be gone, or may have turned to another account, while the question
              // was open. Either way the answer is dropped.
              if (answer == Alert::YES && card && card->shows(recID)) card->deleteProgram();
            });
}

void ProgramExtRenderer::deleteProgram() {
  if (!account_.program()) return;
  requestsOf(account_).removal.send(
      QuorvaneEvent::DELETE_USER_LP_INFO, account_.recID(),
      [this, account = account_](const RequestResult& result) { onDeleteResult(account, result); });
  updateButtons();
}

void ProgramExtRenderer::onDeleteResult(const Account& account, const RequestResult& result) {
  updateButtons();
  if (result.isSuccessfull) {
    QuorvaneEvent(QuorvaneEvent::GET_USER_LPS).dispatch();
    dispatchEvent(LProgramEvent(LProgramEvent::DELETE_PROGRAM, account.recID()));
  } else {
    showAlert("Delete program", "Can't delete program");
  }
}

}  // namespace qv
