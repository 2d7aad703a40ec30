/*
 * Scripts what a user does in the client, pairing each script with the server request it should
 * bring about. Small factories make named steps, the form helpers join them with `operator+`, and
 * `makeErrands` lays the results out in one table. Building that table touches no client: a step
 * acts when its `take` is called with a `User`, and it looks for its target at that moment. Steps
 * must be taken in order, since later ones count on the screens that earlier ones opened. The
 * functions at the end clear alerts, tell whether the client is still working, and check the
 * bounds of what is showing.
 */
#include "Errands.h"

#include <cmath>

#include "client/view/calculator/CalculatorSuggestView.h"
#include "client/view/calculator/ItemExpandableCalculator.h"
#include "client/view/calculator/award/AwardViewItem.h"
#include "client/view/custcomps/AlertScreen.h"
#include "client/view/custcomps/CRadioButton.h"
#include "client/view/custcomps/ItemCollapsed.h"
#include "client/view/custcomps/SmartImage.h"
#include "client/view/custcomps/SuggestEl.h"
#include "client/view/lprogram/ProgramRow.h"
#include "core/Strings.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

using Steps = std::vector<Step>;

// Takes `first` by value, so a named sequence such as `reminder` or `addForm` is copied and can
// begin several errands, while a temporary is moved in and simply grows. The order of the operands
// is the order in which the user acts.
Steps operator+(Steps first, const Steps& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Answers false without clicking when `approach` yields no point, which is how a step reports that
// its target cannot be reached.
bool tryClick(User& user, const Target& target) {
  const auto point = user.approach(target);
  if (point) user.click(*point);
  return point.has_value();
}

Step click(std::string target) {
  // Captures the name by value, because the step is stored in the table and taken long after this
  // call has returned.
  return {"click " + target, [target](User& user) { return tryClick(user, target); }};
}

/// By its class and its position, for what the reply gives its words.
template <class T>
Step click(const std::string& what, std::size_t index = 0) {
  return {"click " + what + " " + std::to_string(index), [index](User& user) {
            // Searches when the step is taken, so `index` counts the components of this class
            // present then, from zero. Too few of them make the step impossible rather than
            // reading past the end: index 1 needs at least two.
            const auto found = user.all<T>();
            return index < found.size() && tryClick(user, *found[index]);
          }};
}

Step fill(std::string field, std::string text) {
  return {"fill " + field + " with " + text, [=](User& user) {
            if (!tryClick(user, field)) return false;
            // Selects whatever the field already holds, so that the paste replaces it instead of
            // adding to it. The click before has to come first, as it puts the focus in the field.
            user.press("Ctrl+A");
            user.paste(text);
            return true;
          }};
}

// For acts that cannot fail, or whose failure does not matter: whatever `act` does, the step
// answers true. A click wrapped in this becomes optional.
Step always(std::string name, std::function<void(User&)> act) {
  return {std::move(name), [act](User& user) { return act(user), true; }};
}

Step press(std::string keys) {
  return always("press " + keys, [keys](User& user) { user.press(keys); });
}

Step wait(double milliseconds) {
  return always("wait", [milliseconds](User& user) { user.wait(milliseconds); });
}

Step wheel(double pixels) {
  // Turns the wheel at a fixed point, so it scrolls whatever lies there, wherever the last click
  // was.
  return always("wheel", [pixels](User& user) { user.wheel(Point{150, 400}, pixels); });
}

/// Opens a drop-down list, and chooses by one key.
Steps choose(std::string list, std::string key) {
  // The click has to open the list before the key can move within it, and Return then accepts the
  // entry that the key reached.
  return {click(std::move(list)), press(std::move(key)), press("Return")};
}

Steps signIn(const char* password) {
  // Drops the result of `tryClick` on purpose: if the link is not there, the errand goes on to
  // fill in the form instead of counting as stuck.
  const auto presentForm = [](User& user) { tryClick(user, "Already have an account?"); };
  return {click("Sign In"),           always("have an account", presentForm), fill("userName", demo::DEMO_LOGIN),
          fill("password", password), click("Remember me on this computer"),  click("signIn")};
}

Steps signUp(const char* login) {
  return {click("Sign In"),
          fill("signAccount", login),
          fill("signFirstName", "Ada"),
          fill("signLastName", "Lovelace"),
          fill("signPassword", "analytical"),
          fill("signRePassword", "analytical"),
          click("I agree with the"),
          click("signUp")};
}

Steps openAccount(std::size_t row) {
  // `row` counts the `ProgramRow` components on the screen from zero, so `openAccount(1)` opens
  // the second one. Errands that edit or delete depend on the order of the rows.
  return {click("Totals"), click<ProgramRow>("account", row)};
}

Steps findTrip(const char* to, const char* onward) {
  // Optional, because the back button need not be showing. Where it is, the click leaves the
  // present page for the form that the next steps fill in.
  const auto toTheForm = [](User& user) { tryClick(user, "backButton"); };
  return Steps{click("Calculator"), always("to the form", toTheForm), fill("txtFrom", "JFK"), fill("txtTo1", to),
               fill("txtTo2", onward)} +
         choose("txtAirlineName", "Home") + choose("txtTicketClassName", "Home") + Steps{click("btnSearch")};
}

Steps support(const char* section) {
  return {click("Support"), click(section)};
}

Steps donate(const char* card) {
  return support("Buy Vesk a drink") + Steps{fill("txtCardNumber", card), fill("txtSecurityCode", "123")} +
         choose("txtMonth", "End") + choose("txtYear", "End") + Steps{click("I agree with the"), click("btnBuy")};
}

std::vector<Errand> makeErrands() {
  using enum Errand::Trait;
  // Forms that ask for a new password get this same one too, so a change that went through would
  // leave the password that `signIn` uses as it was.
  constexpr auto PASSWORD = demo::DEMO_PASSWORD;
  constexpr auto ANY_PAGE = "{}";

  // Stops at the reminder panel. `Reminder` goes on by asking for a code, and `NewPassword` by
  // entering one.
  const Steps reminder{click("Sign In"), click("Already have an account?"), click("Forgot your password")};
  const Steps readCard{wheel(350), wheel(350), wheel(2000)};
  // The last click opens the choice of programs, from which `addAccount` picks by name. Without it
  // there would be no entry to click.
  const Steps addForm = Steps{click("Totals"), click("Add Program"), click("txtProgramName")};
  // Capturing by reference is enough here, as the lambda is called only inside this function and
  // the steps it returns own copies of their strings.
  const auto addAccount = [&](const char* password) {
    return addForm + Steps{click("Kestrio Wingspan"), fill("txtAccount", "KW100"), fill("txtPassword", password),
                           fill("lastName", "Avery"), fill("pin", "1234"),         click("btnConfirm")};
  };
  const auto editAccount = [](std::size_t row, const char* password) {
    return openAccount(row) + Steps{click("Edit"), fill("txtPassword", password), click("btnConfirm")};
  };
  // Starts from a result that is already showing, so it serves both `Flight`, which searches
  // first, and `StoredStay`, which opens a stored request. The pause gives the client a second
  // after the category is clicked, before a radio button is looked for.
  const Steps readResult{click("selectProgram"),
                         click<AwardViewItem>("program"),
                         click("x"),
                         click("lblDescription"),
                         press("Esc"),
                         click("showPartnersBtn"),
                         click<ItemCollapsed>("category", 1),
                         wait(1000),
                         click<CRadioButton>("bonus"),
                         click("backButton")};
  const Steps readOffers{click("Get this bonus!!!"), click<ItemCollapsed>("category"), wait(1000), wheel(2000)};

  // Each entry gives name, request, steps, traits and start options in that order, so a page
  // errand without traits writes 0 to reach the options. Several errands may share a request:
  // `SignIn` and `RefusedSignIn` both ask for the login but send different passwords, so the name
  // tells them apart, not the request. An empty step list means that starting the client is enough
  // to have the request sent.
  return {
      // Starting and signing in
      {"Handshake", "gatewaypartner.php", {}},
      {"Messages", "messages.xml", {}, 0, ANY_PAGE},
      {"Pictures", "/images/", {wait(SmartImage::LOAD_DELAY)}},
      {"StartUp", "WidgetService.startupData", {}},
      {"StartUpInAPage", "WidgetService.startupData", {}, SignedOut, ANY_PAGE},
      {"SignIn", "WidgetService.loginWidget", signIn(PASSWORD), SignedOut},
      {"RefusedSignIn", "WidgetService.loginWidget", signIn("a guess"), SignedOut},
      {"SignUp", "AuthService.signUp", signUp("ada@example.com"), SignedOut},
      {"Reminder", "AuthService.reminderUser", reminder + Steps{fill("forgotEmail", "a@b.co"), click("Send Code")},
       SignedOut},
      {"NewPassword", "AuthService.setRemindedUserPass",
       reminder + Steps{fill("reminderEmail", demo::DEMO_LOGIN), fill("newPassword", PASSWORD),
                        fill("cnfrmPassword", PASSWORD), fill("txtReminderCode", "a guess"), click("Set Password")},
       SignedOut},
      {"SignInAgain", "AuthService.autoLogin", support("Alert settings")},
      {"SignOut", "AuthService.logout", {click("Sign Out")}, EndsSession},

      // The tracker
      {"Accounts", "UserService.getUserLPrograms", openAccount(1) + readCard},
      {"Alerts", "AlertService.getAllAlerts",
       openAccount(1) + Steps{click("Miles expire soon"), click("dissmiss alert")}},
      {"BestBonus", "WidgetService.getBestPartnerOffer", openAccount(0) + Steps{click("bonusBtn")}},
      {"Update", "UserService.updateUserTotal", openAccount(0) + Steps{click("Update")} + readCard},
      {"AlertsAfterAnUpdate", "AlertService.getProgramAlerts", openAccount(1) + Steps{click("Update")}},
      {"Programs", "UserService.getAvailUserLProgram", addAccount("compass")},
      {"Add", "UserService.addUserLPInfo", addAccount("compass")},
      {"RefusedAdd", "UserService.addUserLPInfo", addAccount("wrong")},
      {"AccountToEdit", "UserService.getUserLPInfo", editAccount(7, "compass")},
      {"RefusedEdit", "UserService.updateUserLPInfo", editAccount(0, "wrong")},
      {"Delete", "UserService.deleteUserLPInfo", openAccount(6) + Steps{click("Delete"), click("Yes")}},

      // The calculator
      {"Airlines", "WidgetService.getAirlinesListWithTC", findTrip("LHR", "")},
      {"Suggestions",
       "WidgetService.suggestAirports",
       {click("Bonus"), fill("textFrom", "new"), wait(CalculatorSuggestView::DELAY), click<SuggestEl>("airport")}},
      {"Ranking",
       "UserService.getAdvancedSettings",
       {click("Calculator"), click("advSettingsLink"), click("Click here to continue")}},
      {"Flight", "WidgetService.userSearch",
       findTrip("LHR", "FCO") + Steps{click<ItemExpandableCalculator>("flight")} + readResult},
      {"RefusedFlight", "WidgetService.userSearch", findTrip("XXX", "")},
      {"StoredStay", "WidgetService.getOffers", readResult, 0,
       "{'style': {'state': '1'}, 'extraData': {'requestId': 1002}}"},
      {"Mail",
       "WidgetService.emailMe",
       {click("detailsLink")},
       0,
       "{'style': {'state': '1'}, 'extraData': {'requestId': 1001}}"},

      // Offers
      {"BestOffers", "WidgetService.getCalculatedBestOffers", {click("Bonus"), click<ProgramRow>("program")}},
      {"Offers", "WidgetService.getPartnerOffers", Steps{click("Bonus"), click<ProgramRow>("program")} + readOffers},
      {"Search", "WidgetService.searchPartnerOffers",
       Steps{click("Bonus"), fill("textFrom", "JFK"), fill("textTo", "LHR"), click("Search")} + readOffers},
      {"StoredSearch", "WidgetService.getFilterBonusById", readOffers, SignedOut,
       "{'style': {'state': '2'}, 'extraData': {'requestId': 2001}}"},

      // Support
      {"AlertSettings", "UserService.getAlertSettings", support("Alert settings")},
      {"SavedAlertSettings", "UserService.setAlertSettings", support("Alert settings") + Steps{click("Save settings")}},
      {"Profile", "UserService.getProfile", support("Change profile")},
      {"RefusedProfile", "UserService.changeProfile",
       support("Change profile") + Steps{fill("signPassword", "a guess"), press("Return")}},
      {"RefusedPassword", "UserService.changePassword",
       support("Change password") + Steps{fill("oldPassword", "a guess"), fill("newPassword", PASSWORD),
                                          fill("confirmPassword", PASSWORD), press("Return")}},
      {"Removal", "UserService.deleteProfile",
       support("Remove account") + Steps{fill("password", PASSWORD), click("submit")}, EndsSession},
      {"Terms", "WidgetService.getPrivacyStatement", support("Help") + support("Contacts") + support("Terms of use")},
      {"Certification", "WidgetService.getCert", support("Certification")},
      {"RefusedDonation", "PartnerService.gift", donate("4000 0000 0000 0002")},
  };
}

}  // namespace

bool Errand::asks(const HttpRequest& sent) const {
  // An address piece such as `messages.xml` is found within the URL, whereas a remote method must
  // equal the target of the message in full. The message is looked at only when the URL does not
  // match.
  return contains(sent.url, request) || messageOf(sent).target == request;
}

const std::vector<Errand>& errands() {
  // Built at the first call and kept until the program ends, so callers may hold references to
  // single errands.
  static const auto ERRANDS = makeErrands();
  return ERRANDS;
}

bool dismissAlerts(User& user) {
  const auto alerts = user.all<AlertScreen>().size();
  // The count is taken once, beforehand, so an alert that will not close cannot keep the loop
  // going, and alerts opened meanwhile wait for the next call. The second label is tried only when
  // the first could not be clicked. The answer tells that alerts were there, not that they went
  // away.
  for (std::size_t i = 0; i < alerts; ++i) tryClick(user, Alert::OK_LABEL) || tryClick(user, Alert::NO_LABEL);
  return alerts > 0;
}

bool looksBusy(App& app) {
  return app.isBusy() || ui::Stage::current().pointer().isBusy();
}

testing::AssertionResult isLaidOut() {
  const Screen screen;
  for (const auto& item : screen.items()) {
    const Rect& bounds = item.component->bounds();
    // One test covers both edges: an infinite or not-a-number edge spoils the sum, and even
    // infinity plus minus infinity gives not-a-number. The first component to fail ends the search
    // and is named in the message.
    if (std::isfinite(bounds.right() + bounds.bottom())) continue;
    return testing::AssertionFailure() << "a " << typeid(*item.component).name() << " has no finite bounds";
  }
  return testing::AssertionSuccess();
}

}  // namespace qv::test
