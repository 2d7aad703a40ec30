/*
 * Runs the form for changing an account that is already tracked. A showing takes the field values
 * from the model's programToEdit, but the logo and name from the matching entry in its program
 * list. Confirming submits the fields, copies the saved values into that entry and then raises
 * OK_ACTION.
 */
#include "client/view/lprogram/EditProgramView.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/objects/Account.h"
#include "client/view/Alerts.h"
#include "client/view/custcomps/SmartImage.h"
#include "client/view/lprogram/LProgramEvent.h"

namespace qv {

using namespace MessageStore;

EditProgramView::EditProgramView()
    : AccountForm({.header1 = EPV_HEADER1,
                   .header2 = EPV_HEADER2,
                   .comment = EPV_EDIT_COMMENT,
                   .program = EPV_SELECTED_PROGRAM,
                   .account = EPV_ACCOUNT,
                   .password = EPV_PASSWORD,
                   .additional = EPV_ADDTNL,
                   .emptyAccount = EPV_EMPTY_ACCT,
                   .emptyPassword = EPV_EMPTY_PWD,
                   .confirm = EPV_UPDATE},
                  ui::make<ui::HBox>({.style = "editedProgram"})),
      programLogo_(programControl_->add<SmartImage>({.width = 20, .height = 20})),
      programName_(programControl_->add<ui::Label>({.style = "programName", .width = ui::FILL})) {
  on(ui::UiEvent::SHOW, [this] {
    const auto& model = QuorvaneModelLocator::getInstance();
    setProgram(model.programToEdit->get());
    fillData(findAccount(model.lPrograms, model.programIDToEdit).program());
  });
  // The logo and name belong to this class, so it clears them itself by filling in an empty
  // program.
  on(ui::UiEvent::HIDE, [this] { fillData({}); });
}

void EditProgramView::setProgram(const UserLPInfo* account) {
  if (account) {
    // The reset must come first, because it would empty the login set on the next line.
    resetFields(account->tags, account->additional);
    txtAccount_->setText(account->account);
  } else {
    showAlert(EPV_PROGRAM_DATA_ERR_TITLE, EPV_PROGRAM_DATA_ERR);
  }
}

void EditProgramView::fillData(const Program& program) {
  programLogo_.setPath(program.logo());
  programName_.setText(program.name());
}

void EditProgramView::confirm() {
  // Captured by the handler, so the answer goes to the account that was submitted even if the
  // model's id changes meanwhile.
  const Value recID = QuorvaneModelLocator::getInstance().programIDToEdit;
  submit(QuorvaneEvent::UPDATE_USER_LP_INFO, recID.numberOr(0), [this, recID](const Value& data) {
    // An answer without a usable record leaves the list as it was, and OK_ACTION is still raised.
    if (const Account saved{data["userTotal"]}) {
      findAccount(QuorvaneModelLocator::getInstance().lPrograms, recID).takeEditedValues(saved);
    }
    raise(LProgramEvent::OK_ACTION);
  });
}

std::string EditProgramView::privacyUrl() const {
  return APV_TRUST_PRIVACY_URL;
}

}  // namespace qv
