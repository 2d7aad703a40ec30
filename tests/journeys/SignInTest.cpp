/*
 * Follows a user through signing up, signing in, being remembered, signing out and replacing a
 * forgotten password, and checks which addresses count as valid. The tests work through the
 * screens as a user would, by mouse or by keyboard, against the demo service, with canned replies
 * where a special refusal is needed. Calling start() again within a test stands for a restart of
 * the client, so what is still known afterwards must have come from storage.
 */
#include "client/objects/QVCookie.h"
#include "client/view/account/profile/Credentials.h"
#include "client/view/custcomps/Button.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;

class SignIn : public AppTest {
protected:
  void fillSignUp(std::string_view login, std::string_view password, std::string_view confirmation) {
    user.fill("signAccount", login);
    user.fill("signPassword", password);
    user.fill("signRePassword", confirmation);
  }
};

TEST_F(SignIn, ANewcomerSignsUpAndIsSignedIn) {
  start();
  user.screenshot("sign-up");
  // Signing up is closed until the agreement has been clicked.
  EXPECT_FALSE(user.find<Button>("signUp").enabled());
  user.click(LF_I_AGREE);

  // "ada" is no address, and an empty password doesn't match "lovelace". A mismatch marks both
  // password fields, as either may be the wrong one.
  fillSignUp("ada", "", "lovelace");
  user.click("signUp");
  EXPECT_EQ(markOf("signAccount"), LF_INVALID_EMAIL.get());
  EXPECT_EQ(markOf("signPassword"), LF_INVALID_CONFIRMATION.get());
  EXPECT_EQ(markOf("signRePassword"), LF_INVALID_CONFIRMATION.get());
  user.screenshot("sign-up-marks");

  user.fill("signFirstName", "Ada");
  user.fill("signLastName", "Lövelace");
  // This account exists already, which only the service can tell. The refusal leaves the other
  // fields filled, so a new address alone is enough for the second attempt.
  fillSignUp(demo::DEMO_LOGIN, "analytical", "analytical");
  user.click("signUp");
  EXPECT_NE(markOf("signAccount"), "") << "the address is taken";
  EXPECT_FALSE(isBusy());

  user.fill("signAccount", "ada@example.com");
  user.click("signUp");
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM);
  EXPECT_TRUE(user.sees("Sign Out"));
  EXPECT_FALSE(isBusy());
  EXPECT_FALSE(hasFile("sd.dat")) << "nobody asked to be remembered";
}

TEST_F(SignIn, RefusalsAreShownAndTheKeyboardIsEnough) {
  start();
  user.click(LF_REGISTER_QUESTION);
  EXPECT_TRUE(user.sees("create an account")) << "signing up stays within reach";
  user.screenshot("sign-in");
  user.press(Key::Enter);
  EXPECT_EQ(markOf("userName"), LF_INVALID_EMAIL.get());
  EXPECT_EQ(markOf("password"), LF_EMPTY_PASSWORD.get());

  // No field is chosen first: the keyboard is in the user name after the failed attempt, and Tab
  // leads on to the password.
  user.type(demo::DEMO_LOGIN);
  user.press(Key::Tab);
  user.type("not the password");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Form Error"));
  user.screenshot("sign-in-refused");
  // Enter closes the alert here; the mark on the password stays behind it.
  user.press(Key::Enter);
  EXPECT_NE(markOf("password"), "");
  EXPECT_FALSE(isBusy());

  // These refusals name no field, so the message is all the user gets: the service's own, or a
  // general one if it sent none.
  for (const auto& [reply, message] :
       {std::pair("{'result': false, 'errors': ['Your account is locked.']}", "Your account is locked."),
        {"{'result': false}", "Service error"}}) {
    backend.reply("WidgetService.loginWidget", json(reply));
    user.fill("password", "not the password");
    user.press(Key::Enter);
    EXPECT_TRUE(user.sees(message));
    user.screenshot("sign-in-refused-without-marks");
    user.press(Key::Enter);
    EXPECT_FALSE(user.sees(message));
  }
  // The canned reply would refuse the right password as well.
  backend.restore("WidgetService.loginWidget");

  user.fill("password", demo::DEMO_PASSWORD);
  user.press(Key::Enter);
  EXPECT_EQ(selectedMenuItem(), "Totals");
}

TEST_F(SignIn, OnlyARememberedUserOutlastsARestartAndOnlyUntilSigningOut) {
  start();
  // The first argument says whether to remember the user. Without it the restart asks for a
  // sign-in; with it the client comes up signed in.
  signIn(false);
  start();
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);

  signIn(true);
  start();
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM);
  EXPECT_FALSE(isBusy());

  QVCookie::setCookie("Trip", "Elite", "Yes");
  user.click("Sign Out");
  EXPECT_EQ(selectedMenuItem(), "Sign In");
  EXPECT_EQ(QVCookie::getValueFromCookie(QVCookie::BY_TOTAL).text(), "");
  // Signing out deletes the stored user, so the restart that follows finds nobody to sign in.
  EXPECT_FALSE(hasFile("sd.dat"));
  start();
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
}

TEST_F(SignIn, AForgottenPasswordIsReplacedWithTheMailedCode) {
  start();
  user.click(LF_REGISTER_QUESTION);
  user.fill("userName", "half@typed");
  user.click(LF_FORGOT_PWD);
  user.screenshot("reminder");
  user.click("Back");
  // Going to the reminder and back must not cost the user what was typed.
  EXPECT_TRUE(user.sees("half@typed"));

  user.click(LF_FORGOT_PWD);
  user.fill("forgotEmail", demo::DEMO_LOGIN);
  user.click(PRV_REMIND_BUTTON);
  user.click("OK");
  ASSERT_EQ(backend.mails.size(), 1u);
  const auto& mail = backend.mails[0].body;

  user.fill("reminderEmail", demo::DEMO_LOGIN);
  user.fill("newPassword", "new horizons");
  user.fill("cnfrmPassword", "new horizons");
  // A wrong code is marked and doesn't use up the real one, which is accepted right afterwards.
  user.fill("txtReminderCode", "a guess");
  user.click(PRV_SET_PWD_BUTTON);
  EXPECT_NE(markOf("txtReminderCode"), "");

  // The code is the last word of the mail: rfind() gives the last space, and the text after it is
  // taken. A mail that ended in a full stop or a line break would spoil the code.
  user.fill("txtReminderCode", mail.substr(mail.rfind(' ') + 1));
  user.click(PRV_SET_PWD_BUTTON);
  EXPECT_TRUE(user.sees(PRV_PWD_CHANGED_MESS.get()));
  user.click("OK");
  user.click(LF_FORGOT_PWD);
  // The form is empty when it is opened again, so the new password doesn't linger there.
  EXPECT_EQ(user.find<FormItem>("newPassword").text(), "");
  user.click("Back");

  signIn(false, demo::DEMO_LOGIN, "new horizons");
  EXPECT_TRUE(model().isLoggedIn());
}

TEST(EmailAddress, NeedsALocalPartAndADottedDomain) {
  // Quotes, plus signs and letters beyond ASCII are accepted on the side where they appear here.
  for (const char* good : {"a@b.co", "first.last+tag@mail.example.org", "o'neil@example.com", "zoë@bücher.example"}) {
    EXPECT_TRUE(isEmailAddress(good)) << good;
  }
  // Refused are a missing part, a domain without a dot or with an empty label, a second @, and a
  // space, even a leading one: the check doesn't trim.
  for (const char* bad : {"", "a", "a@b", "@b.co", "a@.co", "a@b..co", "a@b.co.", "a b@c.co", "a@b@c.co", " a@b.co"}) {
    EXPECT_FALSE(isEmailAddress(bad)) << bad;
  }
}

}  // namespace
}  // namespace qv::test
