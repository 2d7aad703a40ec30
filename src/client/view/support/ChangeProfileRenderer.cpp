#include "client/view/support/ChangeProfileRenderer.h"

#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/view/Alerts.h"
#include "client/view/account/profile/Credentials.h"

namespace qv {

using namespace MessageStore;

void ChangeProfileRenderer::createChildren() {
  signAccount_ = &add<FormItem>({.name = "signAccount"}, LF_EMAIL, FormItem::MANDATORY);
  signFirstName_ = &add<FormItem>({.name = "signFirstName"}, LF_FIRST_NAME);
  signLastName_ = &add<FormItem>({.name = "signLastName"}, LF_LAST_NAME);
  add<ui::Text>({.style = "muted confirmRemark", .width = ui::FILL}, PV_ENTER_PWD_COMMENT);
  signPassword_ = &add<FormItem>({.name = "signPassword"}, LF_PASSWORD, FormItem::MANDATORY | FormItem::PASSWORD);
  auto& button = addSubmitButton(PV_UPDATE_PROFILE);
  button.onClick([this] { onUpdateProfile(); });
  setDefaultButton(&button);

  enlistEmail(form_, *signAccount_);
  form_.field(*signFirstName_, "userFirstName");
  form_.field(*signLastName_, "userLastName");
  form_.field(*signPassword_, "confirmPassword").required(LF_EMPTY_PASSWORD);

  auto& model = QuorvaneModelLocator::getInstance();
  keep(model.userProfile.bind([this](const auto& profile) {
    if (profile) setProfile(*profile);
  }));
  keep(model.loginStatus.watch([this](int status) {
    if (status == ConfigConstants::LOGIN_STATUS_LOGGED_OUT) forgetUser();
  }));
}

void ChangeProfileRenderer::requestProfile() {
  if (!fetch_.isPending()) fetch_.send(QuorvaneEvent::GET_PROFILE, nullptr);
}

void ChangeProfileRenderer::setProfile(const UserProfile& profile) {
  signAccount_->setText(profile.account);
  signFirstName_->setText(profile.firstName);
  signLastName_->setText(profile.lastName);
}

void ChangeProfileRenderer::onUpdateProfile() {
  if (update_.isPending() || !form_.validate()) return;
  const UserProfile profile{.account = signAccount_->text(),
                            .firstName = signFirstName_->text(),
                            .lastName = signLastName_->text(),
                            .password = signPassword_->text()};
  update_.send(QuorvaneEvent::UPDATE_PROFILE, profile, [this](const RequestResult& result) {
    if (result.isSuccessfull) {
      signPassword_->setText({});
      showAlert(PV_UPDATE_SUCCESS_TITLE, PV_UPDATE_SUCCESS);
    } else {
      form_.showErrors(result);
    }
  });
}

void ChangeProfileRenderer::forgetUser() {
  fetch_.cancel();
  update_.cancel();
  clearForm();
}

}  // namespace qv
