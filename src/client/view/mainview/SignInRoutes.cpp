/*
 * Moves between the sign-in form and the password reminder, and signs the user out. onShowLogin
 * and enterLogin show the same screen, but the second leaves the menu selection alone. Signing out
 * takes two steps: onSignOut sends the request, and onUserSignOutResult announces the change once
 * the answer arrives.
 */
#include "client/messages/MessageStore.h"
#include "client/objects/QVCookie.h"
#include "client/view/login/LoginEvent.h"
#include "client/view/login/LoginView.h"
#include "client/view/login/PasswordReminderView.h"
#include "client/view/mainview/MainView.h"
#include "platform/Platform.h"

namespace qv {

LoginView& MainView::login() {
  return screen(login_, [this](LoginView& view) {
    view.on(LoginEvent::SHOW_PRIVACY, to(&MainView::onShowPrivacy));
    view.on(LoginEvent::FORGOT_PASSWORD, to(&MainView::onForgotPassword));
  });
}

PasswordReminderView& MainView::passreminder() {
  return screen(passreminder_, [this](PasswordReminderView& view) {
    view.on(LoginEvent::PASSWORD_CHANGED, to(&MainView::enterLogin));
  });
}

void MainView::onShowLoginForm() {
  onShowLogin();
  login().clearFields();
}

void MainView::onShowLogin() {
  setControlState(STATE_LOGIN);
  menu_->selectItemByName(MessageStore::MV_SIGNIN);
}

void MainView::onForgotPassword() {
  fromBackToLogin_ = true;
  setControlState(STATE_PASS_REMINDER);
  backTo(&MainView::enterLogin);
}

void MainView::enterLogin() {
  setControlState(STATE_LOGIN);
}

void MainView::showPasswordReminder(const std::string& code) {
  onForgotPassword();
  passreminder().setReminderCode(code);
}

void MainView::onSignOut() {
  // While one logout is under way, further calls send nothing.
  if (signOut_.isPending()) return;
  signOut_.send(QuorvaneEvent::USER_LOGOUT, [this](const RequestResult& result) { onUserSignOutResult(result); });
}

void MainView::onUserSignOutResult(const RequestResult& result) {
  // After a failed request the login status, the cookie and the page are left as they were.
  if (!result.isSuccessfull) return;
  QuorvaneEvent(QuorvaneEvent::USER_LOGGED_OUT_STATUS).dispatch();
  QVCookie::setCookie("", "", "");
  // The platform may supply no page, and then there is nothing to tell.
  if (auto* page = Platform::current().page) page->call("signoutEvent");
}

}  // namespace qv
