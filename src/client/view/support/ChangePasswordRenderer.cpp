#include "client/view/support/ChangePasswordRenderer.h"

#include "client/messages/MessageStore.h"
#include "client/view/Alerts.h"

namespace qv {

using namespace MessageStore;

void ChangePasswordRenderer::createChildren() {
  constexpr unsigned SECRET = FormItem::MANDATORY | FormItem::PASSWORD;
  oldPassword_ = &add<FormItem>({.name = "oldPassword"}, PV_OLD_PWD, SECRET);
  newPassword_ = &add<FormItem>({.name = "newPassword"}, PV_NEW_PWD, SECRET);
  auto& confirmPassword = add<FormItem>({.name = "confirmPassword"}, PV_CONFIRMATION, SECRET);
  auto& button = addSubmitButton(PV_CHANGE_PWD);
  button.onClick([this] { onChangePassword(); });
  setDefaultButton(&button);

  const auto agree = [this, &confirmPassword] {
    return confirmPassword.text().empty() || confirmPassword.text() == newPassword_->text();
  };
  form_.field(*oldPassword_, "oldPassword").required(PV_EMPTY_OLD_PWD);
  form_.field(*newPassword_, "newPassword").check(agree, PV_MISMATCH_PWDS).required(PV_EMPTY_NEW_PWD);
  form_.field(confirmPassword).required(PV_EMPTY_CONFIRM_PWD).check(agree, PV_MISMATCH_PWDS);
}

void ChangePasswordRenderer::onChangePassword() {
  // A second request would be refused, its old password being old by then.
  if (change_.isPending() || !form_.validate()) return;
  const ChangePassword passwords{.oldPassword = oldPassword_->text(), .newPassword = newPassword_->text()};
  change_.send(QuorvaneEvent::CHANGE_PASSWORD, passwords, [this](const RequestResult& result) {
    if (result.isSuccessfull) {
      clearForm();
      showAlert(PV_CHANGE_SUCCESS_TITLE, PV_CHANGE_SUCCESS);
    } else {
      form_.showErrors(result);
    }
  });
}

}  // namespace qv
