/*
 * Runs the tracker's screens: the list with its account page, the form that adds a program and the
 * form that edits one. The list and the account page belong to one screen, so their routes differ
 * in what they ask of lprogram() after setting STATE_LPROGRAM. Editing waits for a request: the
 * edit form opens only when the details are in the model.
 */
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/donation/DonateEvent.h"
#include "client/view/lprogram/AddProgramView.h"
#include "client/view/lprogram/EditProgramView.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/lprogram/LProgramView.h"
#include "client/view/mainview/MainView.h"

namespace qv {

LProgramView& MainView::lprogram() {
  return screen(lprogram_, [this](LProgramView& view) {
    view.on(LProgramEvent::ADD_PROGRAM, to(&MainView::onAddProgram));
    view.on(LProgramEvent::EDIT_PROGRAM, [this](LProgramEvent& event) { onEditProgram(event.data); });
    view.on(LProgramEvent::SHOW_PARTNERS,
            [this](LProgramEvent& event) { onShowLPPartners(event.data["program"], event.data["type"].text()); });
    view.on(DonateEvent::DONATE, to(&MainView::onLProgramDonate));
    obeyNavigation(view);
  });
}

AddProgramView& MainView::addprogram() {
  return screen(addprogram_, [this](AddProgramView& view) {
    // Cancel leaves the menu alone, while Back, set up in onAddProgram, selects the tracker's item
    // first; both end at the list.
    view.on(LProgramEvent::CANCEL_ACTION, to(&MainView::onShowLoyalty));
    view.on(LProgramEvent::PROGRAM_ADDED, [this](LProgramEvent& event) { onProgramAdded(event.data); });
  });
}

EditProgramView& MainView::editprogram() {
  return screen(editprogram_, [this](EditProgramView& view) {
    view.on(LProgramEvent::CANCEL_ACTION, to(&MainView::onEditBack));
    view.on(LProgramEvent::OK_ACTION, to(&MainView::onEditBack));
  });
}

void MainView::onShowLoyalty() {
  setControlState(STATE_LPROGRAM);
  lprogram().showList();
}

void MainView::onShowLPAcct() {
  setControlState(STATE_LPROGRAM);
  menu_->selectItemByName(MessageStore::MV_LPROGRAMS);
  lprogram().setState(LProgramView::STATE_ACCOUNT);
}

void MainView::onBackToLProgram() {
  menu_->selectItemByName(MessageStore::MV_LPROGRAMS);
  onShowLoyalty();
}

void MainView::onAddProgram() {
  setControlState(STATE_ADD_PROGRAM);
  backTo(&MainView::onBackToLProgram);
}

void MainView::onProgramAdded(const Value& recID) {
  lprogram().setIsPostAddShow(true);
  setControlState(STATE_LPROGRAM);
  backTo(&MainView::onBackToLProgram);
  lprogram().showProgramExt(recID);
}

void MainView::onEditProgram(const Value& recID) {
  // The record ID is captured by value because the event that carried it may be gone when the
  // answer arrives.
  accountDetails_.send(QuorvaneEvent::GET_USER_LP_INFO, recID, [this, recID](const RequestResult&) {
    // The user is free to move on while the answer is due.
    if (lprogram().isShowingAccount(recID)) onGetUserLPInfoResult();
  });
}

void MainView::onGetUserLPInfoResult() {
  // The answer itself is not looked at: the details come from the model, and without them the
  // screen stays as it is.
  const auto details = model_.programToEdit.get();
  if (!details) return;
  if (details->ooo) {
    showAlert("Warning", MessageStore::APV_OOO_ERROR);
  } else {
    setControlState(STATE_EDIT_PROGRAM);
    backTo(&MainView::onEditBack);
  }
}

// Cancel, OK and the Back button all come here, so showProgramAfterUpdate runs even when nothing
// was changed.
void MainView::onEditBack() {
  onShowLPAcct();
  lprogram().showProgramAfterUpdate();
}

}  // namespace qv
