#include "client/view/support/AccountRemoval.h"

#include "client/business/standalone/CachedRequest.h"
#include "client/model/QuorvaneModelLocator.h"

namespace qv {
namespace {

void forgetUser() {
  QuorvaneModelLocator::getInstance().isAutoLoggedIn = false;
  relayToCache(QuorvaneEvent::USER_LOGOUT);  // Or a start without a network would bring the account back.
  QuorvaneEvent(QuorvaneEvent::USER_LOGGED_OUT_STATUS).dispatch();
  QuorvaneEvent(QuorvaneEvent::CLEAR_COOKIES).dispatch();
}

}  // namespace

FormItem& AccountRemoval::addPasswordRow(ui::Component& parent, Form& form) {
  auto& row = parent.add<FormItem>({.name = "password"}, "Password:", FormItem::MANDATORY | FormItem::PASSWORD);
  form.field(row, "confirmPassword").required("Please enter your password");
  return row;
}

void AccountRemoval::send(const std::string& password, PendingRequest::Handler answered) {
  request_.sendBusy(QuorvaneEvent::REMOVE_ACCOUNT, Value(password),
                    [answered = std::move(answered)](const RequestResult& result) {
                      answered(result);
                      if (result.isSuccessfull) forgetUser();
                    });
}

}  // namespace qv
