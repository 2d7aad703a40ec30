#include "client/view/profile/RemoveConfirmation.h"

#include "client/view/Alerts.h"
#include "client/view/custcomps/Button.h"

namespace qv {

using ui::FILL;

RemoveConfirmation::RemoveConfirmation(AccountRemoval& removal) : ModalPopup("removeWindow"), removal_(removal) {}

void RemoveConfirmation::createChildren() {
  constexpr char TITLE[] = "Remove Account";
  setStyleName("removeBackdrop");
  setAccessibleName(TITLE);
  panel().add<ui::Label>({.style = "removeWindowTitle", .width = FILL}, TITLE);

  auto& body = panel().add<ui::VBox>({.style = "loginFormBack", .width = FILL});
  password_ = &AccountRemoval::addPasswordRow(body, form_);
  auto& buttons = body.add<ui::HBox>({.style = "buttonRow submitRow", .width = FILL});
  auto& btnOk = buttons.add<Button>({.height = 25, .minWidth = 65}, Alert::OK_LABEL, "buttonGreen");
  auto& btnCancel = buttons.add<Button>({.height = 25, .minWidth = 65}, Alert::CANCEL_LABEL, "buttonGreen");

  btnOk.onClick([this] { onOk(); });
  btnCancel.onClick([this] { raise(CANCEL); });
  setCancelButton(&btnCancel);
  on(ui::UiEvent::CREATION_COMPLETE, [this] { password_->setFocus(); });
}

void RemoveConfirmation::onOk() {
  if (!form_.validate()) return;
  setVisible(false);  // It would lie over the busy overlay.
  removal_.send(password_->text(), [dialog = Weak(this)](const RequestResult& result) {
    if (dialog) dialog->onRemoveAccountResult(result);
  });
}

void RemoveConfirmation::onRemoveAccountResult(const RequestResult& result) {
  setVisible(true);
  if (result.isSuccessfull) {
    raise(COMPLETE);
  } else {
    form_.showErrors(result);
  }
}

}  // namespace qv
