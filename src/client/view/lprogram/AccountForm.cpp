/*
 * Builds a form for the login data of a program account and sends it as a request. The constructor
 * adds the fixed rows and enlists them in the form; resetFields() then fits the password row and
 * the extra rows to a program, and submit() cleans, checks and sends what was typed. The caller
 * supplies the control for the program, the request type and what to do on success. Hiding the
 * view cancels the request and empties the form.
 */
#include "client/view/lprogram/AccountForm.h"

#include "client/messages/MessageStore.h"
#include "client/objects/Utils.h"
#include "client/view/custcomps/Button.h"
#include "client/view/iscroller/IPhoneScrollerManager.h"
#include "client/view/lprogram/LProgramEvent.h"
#include "client/view/mainview/ViewHelper.h"
#include "core/Strings.h"
#include "core/Utf8.h"

namespace qv {
namespace {

using ui::Align;
using ui::FILL;

}  // namespace

AccountForm::AccountForm(const Texts& texts, std::unique_ptr<ui::Component> programControl)
    : WorkArea(texts.header1, texts.header2) {
  auto& body = bottomItems();
  body.setStyleName("screenBody");
  enableDragScrolling(body);
  body.add<ui::Text>({.style = "accountFormComment", .width = FILL}, texts.comment);

  auto& card = body.add<ui::VBox>({.style = "card", .width = FILL});
  auto& programRow = card.add<ui::HBox>({.width = FILL, .gap = 4, .valign = Align::Center});
  programRow.add<ui::Label>({.style = "fieldLabel", .width = FILL}, texts.program);
  programControl_ = &programRow.addChild(std::move(programControl));
  programControl_->set({.name = "txtProgramName", .width = FIELD_WIDTH});
  txtAccount_ = &card.add<FormItem>({.name = "txtAccount"}, texts.account, FormItem::MANDATORY);
  txtPassword_ = &card.add<FormItem>({.name = "txtPassword"}, texts.password, FormItem::MANDATORY | FormItem::PASSWORD);
  for (auto* row : {txtAccount_, txtPassword_}) row->setTextFWidth(FIELD_WIDTH);
  additTitle_ = &card.add<ui::Label>({.style = "heading additTitle"}, texts.additional);
  additFields_ = &card.add<ui::VBox>({.width = FILL, .gap = 6});
  links_ = &card.add<ui::HBox>({.width = FILL, .align = Align::End}).add<ui::HBox>({.width = FIELD_WIDTH});

  auto& buttons = card.add<ui::HBox>({.style = "buttonRow", .width = FILL});
  auto& legend = buttons.add<ui::HBox>({.width = FILL, .gap = 4, .valign = Align::Center});
  legend.add<ui::Image>({.style = "mandatoryImage"});
  legend.add<ui::Label>({.style = "small muted", .width = FILL}, MessageStore::LF_LEGEND_MESSAGE);
  buttons.add<Button>({.minWidth = 70, .minHeight = 24}, MessageStore::EPV_CANCEL, "buttonGray").onClick([this] {
    raise(LProgramEvent::CANCEL_ACTION);
  });
  auto& btnConfirm =
      buttons.add<Button>({.name = "btnConfirm", .minWidth = 70, .minHeight = 24}, texts.confirm, "buttonGreen");
  btnConfirm.onClick([this] { confirm(); });
  card.setDefaultButton(&btnConfirm);

  auto& privacy = body.add<ui::HBox>({.width = FILL, .gap = 6, .align = Align::Center, .valign = Align::Center});
  privacy.add<ui::Image>({.style = "imageTruste"});
  privacy.add<CLinkButton>({.name = "lnkPrivacyUrl"}, "Privacy statement").onClick([this] {
    Utils::navigateToURL(privacyUrl());
  });

  programField_ = &form_.field(*programControl_, "programId");
  form_.field(*txtAccount_, "authUserName").required(texts.emptyAccount);
  // Asked through a callback, so the password is required or not according to the program at the
  // time of the check.
  form_.field(*txtPassword_, "authPassword").required(texts.emptyPassword).when([this] { return isProgramNeedPass(); });
  // The form is given the box, not its rows, so rows that resetFields() puts in later belong to it
  // as well.
  form_.setExtraFields(*additFields_);
  resetFields();

  on(ui::UiEvent::HIDE, [this] {
    // Cancelled first, because the answer's handler works on the form that is about to be emptied.
    request_.cancel();
    resetFields();
  });
}

void AccountForm::resetFields(std::string_view tags, const Value& descriptors) {
  additFields_->removeAllChildren();
  form_.clear();

  // The bars make the tag match as a whole: |vip|no_password| turns the password off,
  // |no_password_hint| does not.
  const bool needsPassword = !qv::contains(tags, "|no_password|");
  txtPassword_->setMandatory(needsPassword);
  txtPassword_->setEnableChilds(needsPassword);

  for (const auto& descriptor : descriptors.items()) {
    // A descriptor for which no row is made is skipped, so the heading below depends on the rows
    // counted, not on the descriptors given.
    if (auto row = ViewHelper::makeFormItem(descriptor))
      additFields_->addChild(std::move(row)).setTextFWidth(FIELD_WIDTH);
  }
  additTitle_->setPresent(additFields_->childCount() > 0);
  additFields_->setPresent(additFields_->childCount() > 0);
}

void AccountForm::submit(const RequestType& request, double programId, std::function<void(const Value&)> onSuccess) {
  // Member numbers are printed in groups, and copied with whatever blanks stand between them.
  txtAccount_->setText(withoutWhiteSpace(txtAccount_->text()));
  // A second click while a request is on its way sends nothing.
  if (request_.isPending() || !form_.validate()) return;

  UserLPInfo info{.programId = programId,
                  .account = txtAccount_->text(),
                  .password = txtPassword_->text(),
                  .additional = form_.extraFieldValues()};
  request_.sendBusy(request, std::move(info), [this, onSuccess = std::move(onSuccess)](const RequestResult& result) {
    if (result.isSuccessfull) return onSuccess(result.data);
    // A false return from showErrors() passes the refusal on instead of letting it end here.
    if (!form_.showErrors(result)) onUnknownFieldRefused();
  });
}

}  // namespace qv
