/*
 * Exercises the Support screen, whose sections open and close: alerts, profile, password, account
 * removal, donation, help, contacts and the legal texts. A test enters a section with open(),
 * fills its form and then looks at the marks beside the fields, the alert and the calls that
 * reached the backend. An answer set with reply() stays in force until restore(), so a refusal has
 * to be lifted before the same request can succeed. Many cases turn on timing: hold() keeps an
 * answer back while the test closes the section, sends again or signs out, and release() lets it
 * come.
 */
#include <filesystem>
#include <fstream>

#include "client/objects/QVCookie.h"
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/FormItem.h"
#include "client/view/custcomps/ItemCollapsed.h"
#include "client/view/support/TextRenderers.h"
#include "core/Strings.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char ALERTS[] = "Alert settings";
constexpr char GET_ALERTS[] = "UserService.getAlertSettings";
constexpr char SET_ALERTS[] = "UserService.setAlertSettings";
constexpr char GET_PROFILE[] = "UserService.getProfile";
constexpr char CHANGE_PASSWORD[] = "UserService.changePassword";
constexpr char DELETE_PROFILE[] = "UserService.deleteProfile";
constexpr char GET_TERMS[] = "WidgetService.getPrivacyStatement";
constexpr char GET_CERT[] = "WidgetService.getCert";
// Appears in the service's terms and tells them from the summary that is built into the client.
constexpr char SERVICE_TERMS[] = "In this demonstration every program";

class Support : public AppTest {
protected:
  // Goes through the menu even when a section is already open. The section is thus entered anew,
  // and tests rely on this to make it fetch its data again.
  void open(const Target& section) {
    user.click("Support");
    user.click(section);
  }

  // Checks the alert and also closes it, since the next click is meant for the screen below.
  void dismiss(std::string_view alertText) {
    EXPECT_TRUE(user.sees(alertText));
    user.click("OK");
  }

  // Sends the form with Enter and judges nothing, so it serves for refused and accepted changes
  // alike.
  void changePassword(std::string_view old, std::string_view fresh, std::string_view confirmation) {
    user.fill("oldPassword", old);
    user.fill("newPassword", fresh);
    user.fill("confirmPassword", confirmation);
    user.press(Key::Enter);
  }

  bool isTicked(const Target& box) { return user.find<CCheckBox>(box).selected(); }
  bool canOpen(const Target& section) { return user.find<ItemCollapsed>(section).enabled(); }

  /// The stored files that hold `secret`.
  std::vector<std::string> filesWith(std::string_view secret) {
    std::vector<std::string> names;
    // Searches the whole storage directory, whatever the files in it are called, so a secret is
    // found even in a file the test does not know of.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host.storageDirectory())) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      // Reads the file in one piece and as raw bytes, so line ends or zero bytes don't break up a
      // match.
      if (contains(std::string(std::istreambuf_iterator<char>(file), {}), secret)) names.push_back(entry.path());
    }
    return names;
  }
};

TEST_F(Support, AUserManagesTheAccountDonatesAndLeavesNoTrace) {
  constexpr char LOGIN[] = "ada@example.com";
  constexpr char PASSWORD[] = "new horizons";
  constexpr char CARD[] = "4242424242424242";
  constexpr char CODE[] = "9753";
  startSignedIn();
  user.click("Support");
  user.screenshot("support");

  user.click(ALERTS);
  ASSERT_TRUE(isTicked("showAlerts"));
  // The box is remembered as the service delivered it. It is flipped later without a save and must
  // be back at this state once the section is reopened.
  const bool byMail = isTicked("sendAlerts");
  user.click("Show alerts in the desktop app");
  user.screenshot("support-alerts");
  backend.reply(SET_ALERTS, json("{'result': false}"));
  user.click("Save settings");
  dismiss("Can't save alert settings");
  // Without this the second save would be refused like the first.
  backend.restore(SET_ALERTS);
  user.click("Save settings");
  dismiss("Alert settings where saved");
  user.click("sendAlerts");
  open(ALERTS);
  EXPECT_FALSE(isTicked("showAlerts"));
  EXPECT_EQ(isTicked("sendAlerts"), byMail) << "what was not saved is replaced";

  open(PV_CHANGE_PROFILE);
  EXPECT_EQ(textOf("signAccount"), demo::DEMO_LOGIN);
  user.screenshot("support-profile");
  user.fill("signAccount", LOGIN);
  user.fill("signPassword", "a guess");
  // Two faults in one form: an empty name and a wrong password. Both must be marked at once, while
  // the valid new address stays unmarked.
  user.fill("signFirstName", "");
  user.press(Key::Enter);
  EXPECT_EQ(markOf("signAccount"), "");
  EXPECT_EQ(markOf("signFirstName"), "Enter your first name.");
  EXPECT_EQ(markOf("signPassword"), "This is not your password.");
  user.screenshot("support-profile-refused");
  user.fill("signPassword", demo::DEMO_PASSWORD);
  user.fill("signFirstName", "Ada");
  user.click(PV_UPDATE_PROFILE);
  dismiss(PV_UPDATE_SUCCESS.get());
  EXPECT_EQ(textOf("signFirstName"), "Ada");
  EXPECT_EQ(textOf("signPassword"), "");

  open(PV_CHANGE_PWD);
  changePassword("a guess", PASSWORD, PASSWORD);
  EXPECT_EQ(markOf("oldPassword"), "This is not your password.");
  EXPECT_EQ(markOf("newPassword"), "");
  user.screenshot("support-password-refused");
  changePassword(demo::DEMO_PASSWORD, PASSWORD, PASSWORD);
  dismiss(PV_CHANGE_SUCCESS.get());
  EXPECT_EQ(textOf("newPassword"), "");

  // Signing in with the new address and the new password shows that both changes reached the
  // service. It also asks to be remembered, which puts the files in place that are searched below.
  user.click("Sign Out");
  signIn(true, LOGIN, PASSWORD);
  ASSERT_TRUE(model().isLoggedIn());

  open(DF_BUY_VESK_SMTHNG);
  user.fill("txtCardNumber", CARD);
  user.fill("txtSecurityCode", CODE);
  for (const char* expiry : {"txtMonth", "txtYear"}) {
    // End and Enter take the last entry of the list, so the test need not name a month or a year.
    user.click(expiry);
    user.press(Key::End);
    user.press(Key::Enter);
  }
  user.click(DF_DONATE_AGREEMENT);
  user.click("btnBuy");
  dismiss(DF_THANKS_HEADER.get());

  ASSERT_TRUE(hasFile("sd.dat"));
  ASSERT_THAT(filesWith("website_name"), testing::Not(IsEmpty())) << "the search can find what is stored";
  // Runs twice: while the files of a remembered user exist, and again after the account is
  // removed. The password from before the change is looked for as well as the new one.
  const auto expectNoSecrets = [&] {
    for (const std::string_view secret : {std::string_view(demo::DEMO_PASSWORD), {PASSWORD}, {CARD}, {CODE}}) {
      EXPECT_THAT(filesWith(secret), IsEmpty()) << secret;
    }
  };
  expectNoSecrets();

  open(PV_REMOVE_ACCT);
  user.screenshot("support-removal");
  user.fill("password", PASSWORD);
  user.click("submit");
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_FALSE(isBusy());
  expectNoSecrets();
  // The same credentials worked a moment ago, so the refusal shows that the service has dropped
  // the account.
  signIn(false, LOGIN, PASSWORD);
  EXPECT_TRUE(user.sees("Form Error"));
}

TEST_F(Support, ARemovedAccountDoesNotComeBackOffline) {
  startSignedIn();
  // Gives the store an entry of its own, so that its size of 0 after the removal means that this
  // was wiped too.
  QVCookie::setCookie("Trip", "Elite", "Yes");
  open(PV_REMOVE_ACCT);
  user.click("submit");
  EXPECT_EQ(markOf("password"), "Please enter your password");
  // Two blanks are not an empty password. They pass the form's own check, go to the service with
  // the button and are refused there. This is the refused call in the count of two below.
  user.fill("password", "  ");
  user.press(Key::Enter);
  EXPECT_THAT(backend.callsOf(DELETE_PROFILE), IsEmpty()) << "only the button removes";
  user.click("submit");
  EXPECT_EQ(markOf("password"), "This is not your password.");
  EXPECT_FALSE(isBusy());
  // The files must exist now, or their absence after the removal would say nothing.
  ASSERT_TRUE(hasFile("sd.dat") && hasFile("lps.dat"));

  user.fill("password", demo::DEMO_PASSWORD);
  backend.hold(DELETE_PROFILE);
  user.click("submit");
  // With the overlay gone, the second click can reach the button while the first request is still
  // open. It must not send another one.
  QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();  // As when some other request fails.
  user.click("submit");
  backend.release(DELETE_PROFILE);
  user.settle();
  EXPECT_EQ(backend.callsOf(DELETE_PROFILE).size(), 2u) << "one refused and one granted";
  EXPECT_FALSE(hasFile("sd.dat"));
  EXPECT_FALSE(hasFile("lps.dat"));
  EXPECT_EQ(host.store().read().size(), 0u);
  // Offline, the client has just its own files to go by, so any leftover of the account would show
  // as a login.
  host.http.offline = true;
  start();
  EXPECT_FALSE(model().isLoggedIn());
}

TEST_F(Support, OneSectionIsOpenAndBackOrItsHeaderClosesIt) {
  startSignedIn(HostKind::Mobile);
  open(ALERTS);
  EXPECT_TRUE(user.sees("Show alerts in the web app"));
  EXPECT_FALSE(user.sees(HV_CONTACTS.get()));
  user.press(Key::Back);
  EXPECT_FALSE(user.sees("Back"));

  // Taken before help and contacts are opened and compared at the end, which shows that neither
  // asks the service for anything.
  const auto calls = backend.calls().size();
  user.click(HV_HELP);
  user.screenshot("support-help");
  user.click(HV_HELP);
  EXPECT_FALSE(user.sees("Back"));

  // The focus is on the row of the section that was closed.
  for (int i = 0; i < 3; ++i) user.press(Key::Tab);
  // The three Tabs lead from the help row to the contacts row. The focus stays there when the
  // section opens, so the same key closes it again below.
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Monday to Friday"));
  user.screenshot("support-contacts");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees(ALERTS));
  EXPECT_EQ(backend.calls().size(), calls) << "help and contacts ask for nothing";
}

TEST_F(Support, NoPasswordIsShownOrOutlastsItsSection) {
  startSignedIn();
  for (const auto& [section, row] : {std::pair(&PV_CHANGE_PROFILE, "signPassword"),
                                     {&PV_CHANGE_PWD, "oldPassword"},
                                     {&PV_CHANGE_PWD, "newPassword"},
                                     {&PV_CHANGE_PWD, "confirmPassword"},
                                     {&PV_REMOVE_ACCT, "password"}}) {
    // Each row is tried with both ways out, closing the section and leaving Support by the menu,
    // because either must clear the field.
    for (const char* wayOut : {"Back", "Totals"}) {
      open(*section);
      // The reference is read again after the section has closed. This works because the fields of
      // a closed section stay alive and are just hidden, which is also why a password could linger
      // in them.
      auto& field = user.find<FormItem>(row);
      EXPECT_TRUE(field.displayAsPassword()) << row;
      user.fill(row, "secret");
      user.click(wayOut);
      EXPECT_EQ(field.text(), "") << row << " after " << wayOut;
    }
  }
}

TEST_F(Support, TheFormsCheckBeforeTheySend) {
  startSignedIn();
  open(PV_CHANGE_PROFILE);
  user.fill("signAccount", "");
  user.press(Key::Enter);
  EXPECT_EQ(markOf("signAccount"), LF_INVALID_EMAIL.get());
  EXPECT_EQ(markOf("signPassword"), LF_EMPTY_PASSWORD.get());
  EXPECT_THAT(backend.callsOf("UserService.changeProfile"), IsEmpty());

  open(PV_CHANGE_PWD);
  // The marks stand in the order old, new, confirmation. A missing new password is called empty
  // when the confirmation is missing too; with "" against "new" both fields are marked as a
  // mismatch instead. The comparison minds the case, so "new" and "New" differ.
  const struct {
    const char *old, *fresh, *confirmation;
    std::vector<std::string> marks;
  } cases[] = {
      {"", "", "", {PV_EMPTY_OLD_PWD, PV_EMPTY_NEW_PWD, PV_EMPTY_CONFIRM_PWD}},
      {"old", "new", "", {"", "", PV_EMPTY_CONFIRM_PWD}},
      {"old", "", "new", {"", PV_MISMATCH_PWDS, PV_MISMATCH_PWDS}},
      {"old", "new", "New", {"", PV_MISMATCH_PWDS, PV_MISMATCH_PWDS}},
  };
  for (const auto& [old, fresh, confirmation, marks] : cases) {
    changePassword(old, fresh, confirmation);
    // The extra parentheses keep the macro from taking the commas inside the braces for its own.
    EXPECT_EQ((std::vector{markOf("oldPassword"), markOf("newPassword"), markOf("confirmPassword")}), marks);
  }
  EXPECT_THAT(backend.callsOf(CHANGE_PASSWORD), IsEmpty());

  // The first change is still open when Enter is pressed again. Were a second request sent, its
  // old password would no longer be right once the first had gone through, and the user would see
  // a refusal.
  backend.hold(CHANGE_PASSWORD);
  changePassword(demo::DEMO_PASSWORD, "new horizons", "new horizons");
  user.press(Key::Enter);
  backend.release(CHANGE_PASSWORD);
  EXPECT_TRUE(user.sees(PV_CHANGE_SUCCESS.get())) << "an impatient second Enter does not turn it into a refusal";
}

TEST_F(Support, TheAccountSectionsNeedAUserAndANetwork) {
  // The answers come in a fixed order: alerts, profile, password, removal, terms, donation. Signed
  // out, the last two are open; offline, the terms alone.
  const auto openable = [&] {
    user.click("Support");
    return std::vector{canOpen(ALERTS),         canOpen(PV_CHANGE_PROFILE), canOpen(PV_CHANGE_PWD),
                       canOpen(PV_REMOVE_ACCT), canOpen(HV_TERMS_OF_USE),   canOpen(DF_BUY_VESK_SMTHNG)};
  };
  start();
  EXPECT_THAT(openable(), ElementsAre(false, false, false, false, true, true));
  user.screenshot("support-signed-out");
  user.click("Sign In");
  // The user is remembered, so the offline start below has one. That leaves the network as the
  // sole thing missing.
  signIn(true);
  EXPECT_THAT(openable(), testing::Each(true));
  host.http.offline = true;
  start();
  EXPECT_THAT(openable(), ElementsAre(false, false, false, false, true, false));
}

TEST_F(Support, TheNextUserSeesNothingOfTheLast) {
  startSignedIn();
  open(ALERTS);
  ASSERT_TRUE(isTicked("showAlerts"));

  // An answer that comes after the section has closed fills its hidden fields; another one never comes.
  backend.hold(GET_PROFILE);
  open(PV_CHANGE_PROFILE);
  open(PV_CHANGE_PROFILE);
  EXPECT_EQ(backend.callsOf(GET_PROFILE).size(), 1u) << "one request at a time";
  user.click("Back");
  // The profile arrives while its section is closed and fills the hidden fields. Signing out has
  // to empty them.
  backend.release(GET_PROFILE);
  user.settle();
  user.click("Sign Out");

  signIn();
  // Both answers are held, so whatever the sections show now can't come from this user's data and
  // must be left over from the last.
  backend.hold(GET_PROFILE);
  backend.hold(GET_ALERTS);
  open(ALERTS);
  EXPECT_FALSE(isTicked("showAlerts"));
  EXPECT_FALSE(isTicked("sendAlerts"));
  open(PV_CHANGE_PROFILE);
  EXPECT_EQ(textOf("signAccount"), "");

  user.click("Sign Out");
  signIn();
  // The request of the user before is still open. It must neither keep this one from being sent
  // nor show its own failure later.
  open(PV_CHANGE_PROFILE);
  backend.release(GET_PROFILE);
  backend.release(GET_ALERTS);
  EXPECT_TRUE(user.sees(demo::DEMO_LOGIN)) << "the last user's request does not stand in for this one's";
  EXPECT_FALSE(user.sees("Can't get alert settings"));
}

TEST_F(Support, TheProfileIsAskedForAgainAfterAnExpiredSession) {
  start();
  signIn();
  // The next request meets an expired session and leads to the login screen. It must not count as
  // still under way afterwards, or the section would wait for an answer and never ask again.
  backend.service.expireSessions();
  open(PV_CHANGE_PROFILE);
  ASSERT_EQ(screen(), MainView::STATE_LOGIN);
  signIn();
  open(PV_CHANGE_PROFILE);
  EXPECT_EQ(textOf("signAccount"), demo::DEMO_LOGIN);
}

TEST_F(Support, AFailedFetchLeavesTheAlertBoxesAlone) {
  startSignedIn();
  open(ALERTS);
  // Data beside a false result and a true result without data both count as failures. The box
  // keeps the tick it got from the good fetch above.
  for (const char* answer : {"{'result': false, 'data': {}}", "{'result': true}"}) {
    backend.reply(GET_ALERTS, json(answer));
    open(ALERTS);
    dismiss("Can't get alert settings");
    EXPECT_TRUE(isTicked("showAlerts")) << answer;
  }
}

TEST_F(Support, TheTermsLeadBackToTheSignUpFormAndCanBeReadOffline) {
  host.http.offline = true;
  start();
  user.click(LF_TERMS_LINK);
  EXPECT_TRUE(user.sees("built-in summary"));
  user.screenshot("support-terms-built-in");
  open(HV_CERTIFICATION);
  EXPECT_TRUE(user.sees("claims no certification"));

  host.http.offline = false;
  start();
  // Typed before the link is followed, to show that the form keeps its contents while the terms
  // are read.
  user.fill("signAccount", "half@typed");
  user.click(LF_TERMS_LINK);
  EXPECT_TRUE(user.sees(SERVICE_TERMS));
  EXPECT_EQ(selectedMenuItem(), "Support");
  user.screenshot("support-terms");
  // Support was entered through a link on the sign-up form, so Back leads there and not to the
  // list of sections.
  user.click("Back");
  EXPECT_EQ(selectedMenuItem(), "Sign In");
  EXPECT_TRUE(user.sees("half@typed"));

  // This time the service's terms have been fetched once, and they are shown in place of the
  // built-in summary even after a new start without a network.
  host.http.offline = true;
  start();
  open(HV_TERMS_OF_USE);
  EXPECT_TRUE(user.sees(SERVICE_TERMS));
}

TEST_F(Support, ATextIsAskedForUntilItComesAndThenStays) {
  start(HostKind::Web);
  backend.reply(GET_CERT, json("{'result': false}"));
  open(HV_CERTIFICATION);
  backend.hold(GET_CERT);
  open(HV_CERTIFICATION);
  // Unlike the profile, a text may be asked for twice at once. The test needs both requests open
  // to answer them differently.
  open(HV_CERTIFICATION);
  ASSERT_EQ(host.http.pending().size(), 2u);

  backend.restore(GET_CERT);
  // Just the first of the two gets the good text. The second is released after the refusal is set
  // and must not take the text away.
  host.http.pending().front()->release();
  user.screenshot("support-certification");
  backend.reply(GET_CERT, json("{'result': false}"));
  backend.release(GET_CERT);
  open(HV_CERTIFICATION);
  EXPECT_TRUE(user.sees("It holds no certificate"));
  // One refused call and the two held ones make three. The last opening adds none, since the text
  // is already there.
  EXPECT_EQ(backend.callsOf(GET_CERT).size(), 3u);
}

TEST_F(Support, ALongTextScrollsByDragging) {
  std::string terms;
  for (int i = 0; i < 60; ++i) terms += "<p>Clause " + std::to_string(i) + " of a very long agreement.</p>";
  backend.reply(GET_TERMS, Value::record({{"result", true}, {"privacy", terms}}));
  start();
  open(HV_TERMS_OF_USE);
  // The drag has a sideways part too, but the text must move vertically and nowhere else.
  user.drag(Point{150, 330}, {-30, -120});
  const Point position = user.find<TermsRenderer>().scrollPosition();
  EXPECT_GT(position.y, 0);
  EXPECT_EQ(position.x, 0);
  user.screenshot("support-terms-long");
}

TEST_F(Support, OnlySafeLinksAreOpened) {
  backend.reply(GET_TERMS, Value::record({{"result", true},
                                          {"privacy", "<script>steal()</script><a href='javascript:steal()'>Go</a>"}}));
  backend.reply(GET_CERT, Value::record({{"result", true}, {"cert", "<a href='/audit'>Audit</a>"}}));
  start();
  open(HV_TERMS_OF_USE);
  EXPECT_FALSE(user.sees("steal"));
  user.clickLink("Go");
  open(HV_CERTIFICATION);
  user.clickLink("Audit");
  // These five links lead to fixed addresses. Together with "Audit" they make up the six that are
  // expected at the end.
  for (const char* link : {"verisign", "truste", "facebook", "twitter", "Contact us"}) user.click(link);

  // The same links now get targets with javascript: and file: schemes. The clicks that follow must
  // add nothing to the list of opened addresses.
  HV_CONTACT_US_LINK.set("javascript:steal()");
  HV_PARTNER_TRUSTE_DATA.set("file:///etc/passwd");
  HV_CONTACTS_DATA.set("<a href='file:///etc/passwd'>Write</a>");
  open(HV_CONTACTS);
  user.clickLink("Write");
  for (const char* link : {"truste", "Contact us"}) user.click(link);

  EXPECT_THAT(host.device.openedAddresses,
              ElementsAre("https://service.test/audit", "https://www.quorvane.example/security",
                          "https://www.quorvane.example/privacy", "https://social.example/quorvane",
                          "https://news.example/quorvane", "mailto:support@quorvane.example"));
  // The entries match the addresses one by one: web pages open in "_blank" and the mail address in
  // "_top".
  EXPECT_THAT(host.device.openedWindows, ElementsAre("_blank", "_blank", "_blank", "_blank", "_blank", "_top"));
}

}  // namespace
}  // namespace qv::test
