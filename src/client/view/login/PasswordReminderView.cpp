/*
 * Runs two independent exchanges, one per card: asking for a reminder code, and setting a new
 * password with it. Each has its own Form for checks and error marks and its own PendingRequest,
 * so one can be refused without touching the other. A click validates, sends a record and hands
 * the answer to the matching result method, which either reports success in an alert or marks the
 * fields.
 */
#include "client/view/login/PasswordReminderView.h"

#include "client/messages/MessageStore.h"
#include "client/view/Alerts.h"
#include "client/view/account/profile/Credentials.h"
#include "client/view/custcomps/Button.h"
#include "client/view/login/LoginEvent.h"

namespace qv {

using namespace MessageStore;
using ui::FILL;

namespace {

ui::Box& addCard(ui::Box& parent, const ui::TextSource& title, const ui::TextSource& description) {
  auto& card = parent.add<ui::VBox>({.style = "loginFormBack", .width = FILL});
  card.add<ui::Text>({.style = "heading", .width = FILL}).setHtmlText(title);
  card.add<ui::Text>({.style = "formHead muted", .width = FILL}).setHtmlText(description);
  return card;
}

// The button becomes the default of its own card, not of the screen, so the two cards do not
// compete for it. The caller attaches the click.
Button& addSubmitButton(ui::Box& card, const ui::TextSource& label) {
  auto& button = card.add<ui::HBox>({.style = "buttonRow", .width = FILL}).add<Button>(label, "buttonGreen");
  card.setDefaultButton(&button);
  return button;
}

}  // namespace

PasswordReminderView::PasswordReminderView() : WorkArea(PRV_HEADER) {}

void PasswordReminderView::createChildren() {
  constexpr unsigned SECRET = FormItem::MANDATORY | FormItem::PASSWORD;
  setBottomStyle("screenBody");
  bottomItems().setScrolling(ui::Scrolling::Vertical);

  auto& forgot = addCard(bottomItems(), PRV_FORGOT_PWD_HEADER, PRV_FORGOT_PWD_DESC);
  forgotEmail_ = &forgot.add<FormItem>({.name = "forgotEmail"}, PRV_MAIL_ACCT_LBL, FormItem::MANDATORY);
  addSubmitButton(forgot, PRV_REMIND_BUTTON).onClick([this] { onRemindClick(); });

  auto& reset = addCard(bottomItems(), PRV_PWD_REMIND_HEADER, PRV_PWD_REMIND_DESC);
  reminderEmail_ = &reset.add<FormItem>({.name = "reminderEmail"}, PRV_MAIL_ACCT_LBL, FormItem::MANDATORY);
  newPassword_ = &reset.add<FormItem>({.name = "newPassword"}, PRV_NEW_PWD_LBL, SECRET);
  // Kept in a local because nothing reads it after this method; the form gets it below, next to
  // the new password.
  auto& cnfrmPassword = reset.add<FormItem>({.name = "cnfrmPassword"}, PRV_CONFIRM_PWD_LBL, SECRET);
  txtReminderCode_ = &reset.add<FormItem>({.name = "txtReminderCode"}, PRV_REMIND_CODE_LBL, FormItem::MANDATORY);
  reset.add<ui::Text>({.style = "small muted", .width = FILL}).setHtmlText(PRV_REMIND_CODE_DESC);
  addSubmitButton(reset, PRV_SET_PWD_BUTTON).onClick([this] { onSetPassword(); });

  enlistEmail(forgotForm_, *forgotEmail_);
  enlistEmail(reminderForm_, *reminderEmail_);
  enlistNewPassword(reminderForm_, *newPassword_, cnfrmPassword);
  reminderForm_.field(*txtReminderCode_, "reminderCode").required(PRV_EMPTY_REMINDER);

  // Clearing on hide also removes the passwords typed here, including after a success, where the
  // form is left filled until then.
  on(ui::UiEvent::HIDE, [this] {
    forgotForm_.clear();
    reminderForm_.clear();
  });
}

// The rows exist from createChildren() on, so this must be called after it. A code set before the
// screen is hidden is lost, as hiding clears the form.
void PasswordReminderView::setReminderCode(const std::string& code) {
  txtReminderCode_->setText(code);
  reminderEmail_->setFocus();
}

void PasswordReminderView::onRemindClick() {
  if (!forgotForm_.validate()) return;
  const auto data = Value::record({{"login", forgotEmail_->text()}});
  remind_.sendBusy(QuorvaneEvent::REMIND_PASSWORD, data,
                   [this](const RequestResult& result) { onRemindResult(result); });
}

void PasswordReminderView::onRemindResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    // The other card is left alone, so a code or address already typed there survives.
    forgotForm_.clear();
    showAlert(PRV_MAIL_SENT_HEADER, PRV_MAIL_SENT_MESS);
  } else {
    forgotForm_.showErrors(result);
  }
}

void PasswordReminderView::onSetPassword() {
  if (!reminderForm_.validate()) return;
  // The confirmation is not part of the record; it goes no further than the form.
  const auto data = Value::record(
      {{"login", reminderEmail_->text()}, {"password", newPassword_->text()}, {"reminder", txtReminderCode_->text()}});
  setPassword_.sendBusy(QuorvaneEvent::SET_REMIND_PWD, data,
                        [this](const RequestResult& result) { onSetRemindPwdResult(result); });
}

void PasswordReminderView::onSetRemindPwdResult(const RequestResult& result) {
  if (result.isSuccessfull) {
    showAlert(PRV_PWD_CHANGED_HEADER, PRV_PWD_CHANGED_MESS);
    raise(LoginEvent::PASSWORD_CHANGED);
  } else {
    reminderForm_.showErrors(result);
  }
}

}  // namespace qv
