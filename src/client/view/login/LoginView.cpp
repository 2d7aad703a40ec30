/*
 * Builds the sign-in and sign-up forms and carries both requests over the event bus. submit()
 * sends a login straight away; singUp() keeps the name and password, and signUpResult() sends them
 * as a login once the sign-up has succeeded, so loginResult() ends both paths. The model's
 * loginRegisterScreen flag decides whether the invitation or the sign-in form is present, while
 * the sign-up form stays in either case. The preloader goes up with the first request and stays up
 * between sign-up and login.
 */
#include "client/view/login/LoginView.h"

#include "client/controller/QuorvaneEvent.h"
#include "client/controller/QuorvaneEventDispatcher.h"
#include "client/messages/MessageStore.h"
#include "client/model/QuorvaneModelLocator.h"
#include "client/properties/Properties.h"
#include "client/view/account/profile/Credentials.h"
#include "client/view/account/profile/ProfileFields.h"
#include "client/view/custcomps/Button.h"
#include "client/view/login/LoginEvent.h"
#include "platform/Platform.h"

namespace qv {

using ui::FILL;

LoginView::LoginView() : WorkArea(MessageStore::LF_LOGIN_SIGNUP_HEADER) {}

void LoginView::createChildren() {
  auto& model = QuorvaneModelLocator::getInstance();
  auto& body = bottomItems();
  body.setStyleName("screenBody");
  body.setScrolling(ui::Scrolling::Vertical);

  auto& invitation = createInvitation(body);
  auto& signInForm = createSignInForm(body);
  createSignUpForm(body);
  auto& questionRow = body.add<ui::HBox>({.width = FILL, .align = ui::Align::Center});
  // The flag changes before the focus moves, because the user name row belongs to the form that
  // the flag brings in.
  questionRow.add<CLinkButton>(MessageStore::LF_REGISTER_QUESTION, "registeredQuestion").onClick([this, &model] {
    model.loginRegisterScreen = false;
    userName_->setFocus();
  });
  // The callback outlives this method. It captures names that refer to child components, not to
  // local objects, so it works as long as those children exist.
  keep(model.loginRegisterScreen.bind([&](bool newcomer) {
    invitation.setPresent(newcomer);
    questionRow.setPresent(newcomer);
    signInForm.setPresent(!newcomer);
  }));

  auto& bus = QuorvaneEventDispatcher::getInstance();
  // Answers are told apart by event type alone: the handlers do not check which request they
  // belong to.
  keep(bus.addEventListener(QuorvaneEvent::SIGN_UP_USER_RESULT,
                            [this](QuorvaneEvent& event) { signUpResult(event.result()); }));
  keep(bus.addEventListener(QuorvaneEvent::USER_LOGIN_RESULT,
                            [this](QuorvaneEvent& event) { loginResult(event.result()); }));
}

ui::Component& LoginView::createInvitation(ui::Component& parent) {
  auto& box = parent.add<ui::VBox>({.style = "invitation", .width = FILL});
  box.add<ui::Text>({.style = "registerHeader"}).setHtmlText(MessageStore::LF_REGISTER_HEADER);
  box.add<ui::Text>({.style = "registerText"}).setHtmlText(MessageStore::LF_REGISTER_TEXT);
  return box;
}

ui::Component& LoginView::createSignInForm(ui::Component& parent) {
  auto& form = parent.add<ui::VBox>({.style = "loginFormBack", .width = FILL});
  form.add<ui::Text>({.style = "formHead", .width = FILL}).setHtmlText(MessageStore::LF_LOGIN_FORM_HEADER);
  userName_ = &form.add<FormItem>({.name = "userName"}, MessageStore::LF_EMAIL, FormItem::MANDATORY);
  password_ =
      &form.add<FormItem>({.name = "password"}, MessageStore::LF_PASSWORD, FormItem::MANDATORY | FormItem::PASSWORD);
  rememberButton_ = &form.add<CCheckBox>(MessageStore::LF_REMEMBER_ME);
  auto& last = form.add<ui::HBox>({.style = "buttonRow", .width = FILL});
  last.add<CLinkButton>(MessageStore::LF_FORGOT_PWD, "linkLabel").onClick([this] {
    raise(LoginEvent::FORGOT_PASSWORD);
  });
  last.add<ui::Spacer>({.width = FILL});
  last.add<Button>({.name = "signIn", .minWidth = 76}, MessageStore::LF_LOGIN, "buttonGreen").onClick([this] {
    submit();
  });

  enlistEmail(signIn_, *userName_);
  signIn_.field(*password_, "userPassword").required(MessageStore::LF_EMPTY_PASSWORD);
  for (auto* row : {userName_, password_}) row->on(ui::UiEvent::ENTER, [this] { submit(); });
  return form;
}

void LoginView::createSignUpForm(ui::Component& parent) {
  auto& form = parent.add<ui::VBox>({.style = "signUpFormBack", .width = FILL});
  auto& head = form.add<ui::Text>({.style = "formHead", .width = FILL});
  signUp_ = &form.add<ProfileFields>();
  auto& termsBox = form.add<ui::HBox>({.gap = 1, .valign = ui::Align::Center});
  signTermsAgree_ = &termsBox.add<CCheckBox>(MessageStore::LF_I_AGREE);
  termsBox.add<CLinkButton>(MessageStore::LF_TERMS_LINK, "linkLabel").onClick([this] {
    raise(LoginEvent::SHOW_PRIVACY);
  });
  auto& last = form.add<ui::HBox>({.style = "buttonRow", .width = FILL, .gap = 4});
  last.add<ui::Image>(QuorvaneModelLocator::MandatoryImage);
  last.add<ui::Label>({.style = "small muted", .width = FILL}, MessageStore::LF_LEGEND_MESSAGE);
  auto& button = last.add<Button>({.name = "signUp", .minWidth = 76}, MessageStore::LF_SIGNUP, "buttonGreen");

  button.onClick([this] { singUp(); });
  button.setEnabled(false);
  // singUp() does not read the check box; the disabled button is what holds a sign-up back until
  // the terms are ticked.
  signTermsAgree_->on(ui::UiEvent::VALUE_COMMIT, [this, &button] { button.setEnabled(signTermsAgree_->selected()); });
  keep(QuorvaneModelLocator::getInstance().loginRegisterScreen.bind([&head](bool newcomer) {
    head.setHtmlText(newcomer ? MessageStore::LF_REGISTER_BOTTOM_HEADER : MessageStore::LF_SIGN_FORM_HEADER);
  }));
}

// The members are set in createChildren(), so this must not run before it.
void LoginView::clearFields() {
  signIn_.clear();
  signUp_->clearFields();
  rememberButton_->setSelected(false);
  signTermsAgree_->setSelected(false);
}

// A form that fails validation sends nothing and shows no preloader, so there is nothing to undo.
void LoginView::submit() {
  if (!signIn_.validate()) return;
  const auto credentials = Value::record(
      {{"login", userName_->text()}, {"password", password_->text()}, {"autoLogin", rememberButton_->selected()}});
  QuorvaneEvent(QuorvaneEvent::SHOW_PRELOADER).dispatch();
  QuorvaneEvent(QuorvaneEvent::USER_LOGIN, credentials).dispatch();
}

void LoginView::singUp() {
  if (!signUp_->validate()) return;
  UserProfile profile = signUp_->profile();
  auto* page = Platform::current().page;
  // Without a page around the client there is no address to ask for, so the standalone one is
  // sent.
  profile.signUpURL = page ? page->call("getPageHREF").text() : Properties::STANDALONE_SIGNUP_URL();
  // Copied before the profile is moved into the event, since the move may leave its strings empty.
  signedLogin_ = profile.account;
  signedPassword_ = profile.password;
  QuorvaneEvent(QuorvaneEvent::SHOW_PRELOADER).dispatch();
  QuorvaneEvent(QuorvaneEvent::SIGN_UP_USER, std::move(profile)).dispatch();
}

void LoginView::signUpResult(const RequestResult& result) {
  // The exchange empties both members whether the sign-up succeeded or not, so they hold the
  // password no longer than the request lasts. Unlike the record in submit(), this one has no
  // autoLogin key.
  const auto credentials =
      Value::record({{"login", std::exchange(signedLogin_, "")}, {"password", std::exchange(signedPassword_, "")}});
  if (result.isSuccessfull) {
    QuorvaneEvent(QuorvaneEvent::USER_LOGIN, credentials).dispatch();  // Under the sign-up's busy overlay.
  } else {
    QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER).dispatch();
    signUp_->showErrors(result);
  }
}

// Ends a plain sign-in and the one that follows a sign-up. A refusal returns before clearFields(),
// so the user can correct what was typed; success goes on to empty both forms.
void LoginView::loginResult(const RequestResult& result) {
  auto& model = QuorvaneModelLocator::getInstance();
  if (!result.isSuccessfull) {
    QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER).dispatch();
    model.loginRegisterScreen = false;  // After a sign-up too: the marks are on the sign-in form.
    signIn_.showErrors(result);
    return;
  }

  if (model.isStandalone) {
    // The status is reset before the event goes out, so that its listeners find it unknown rather
    // than logged in.
    if (model.isLoggedIn()) model.loginStatus = ConfigConstants::LOGIN_STATUS_UNKNOWN;
    QuorvaneEvent(QuorvaneEvent::USER_LOGGED_IN_STATUS).dispatch();
    QuorvaneEvent(QuorvaneEvent::HIDE_PRELOADER).dispatch();
  } else {
    // The preloader is left up here; the flag records that hiding it is still due.
    model.hasDeferredHide = true;
  }
  clearFields();
}

}  // namespace qv
