/*
 * Sends each routed event through the client to the demo service and checks the method called and
 * its exact arguments. One long test plays a user's life, with values from earlier replies feeding
 * later requests, so its steps depend on their order. Each checked type is collected, and the
 * total is compared with the routing table at the end. The whole run is repeated for the web,
 * desktop and mobile hosts, and the log is searched for secrets afterwards.
 */
#include "client/controller/Routes.h"

#include <set>

#include "client/objects/Account.h"
#include "client/objects/Logger.h"
#include "client/objects/QVCookie.h"
#include "core/Json.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;
using testing::HasSubstr;
using testing::Not;

// ServiceTest is already a test, so only the parameter interface is added. GetParam() is static
// and can thus be used while the first base is still being constructed.
class RoutesTest : public ServiceTest, public testing::WithParamInterface<HostKind> {
protected:
  RoutesTest() : ServiceTest(GetParam()) {}

  /// The event must become exactly this call.
  void expectCall(E::Type type, const std::string& method, const List& arguments) {
    covered.emplace(type.name);
    // Looks only at the latest call, so it must directly follow the event it checks, before
    // anything else reaches the service.
    const auto call = backend.calls().back();
    EXPECT_EQ(call.method, method);
    EXPECT_TRUE(deeplyEqual(Value::list(call.arguments), Value::list(arguments)))
        << method << " got " << toJson(Value::list(call.arguments));
  }

  /// As expectCall, and the service must accept it. Returns the result's data.
  Value row(const RequestType& type, E::Data data, const std::string& method, const List& arguments = {}) {
    const auto result = ask(type, std::move(data));
    expectCall(type, method, arguments);
    EXPECT_TRUE(result.isSuccessfull) << method << ": " << toJson(result.toValue());
    return result.data;
  }

  // Names of the event types checked so far. As a set it counts a repeated type once, which makes
  // its size comparable with the routing table.
  std::set<std::string> covered;
};

// One user's life, so that the service accepts every step.
TEST_P(RoutesTest, EveryRequestReachesTheServiceAndComesBack) {
  std::string log;
  // The watcher has to live until the end of the test for the log to hold every line.
  const auto watcher = Logger::watch([&](std::string_view line) { log += line; });
  // Null and undefined are written differently on the wire, so the expected arguments keep them
  // apart: a missing member is passed on as undefined, whereas signUp and loginWidget send an
  // explicit null.
  const Value none = nullptr;
  const Value undefined;
  const char* ada = "ada@example.com";

  row(E::GET_STARTUP_DATA, json("{'widgetId': 'air', 'sessionId': 'code', 'autoLogin': 'old'}"),
      "WidgetService.startupData", {"air", "code", "old", undefined});
  row(E::IDENTIFY_WIDGET, json("{'widgetId': 'air', 'sessionId': 'code'}"), "AuthService.setDeviceType",
      {"air", "code"});
  row(E::GET_PARTNER_DATA, none, "PartnerService.getPartnerData");
  row(E::SIGN_UP_USER,
      UserProfile{.account = ada, .firstName = "Ada", .lastName = "Byrne", .password = "secret-1", .signUpURL = "page"},
      "AuthService.signUp", {ada, "secret-1", "Ada", "Byrne", none, "page"});
  row(E::REMIND_PASSWORD, Value::record({{"login", ada}}), "AuthService.reminderUser", {ada, undefined});
  // The reminder code is the last word of the latest mail, that is, everything after the final
  // space.
  const auto code = backend.mails.back().body.substr(backend.mails.back().body.rfind(' ') + 1);
  row(E::SET_REMIND_PWD, Value::record({{"login", ada}, {"password", "secret-2"}, {"reminder", code}}),
      "AuthService.setRemindedUserPass", {ada, "secret-2", code});
  row(E::USER_LOGIN, Value::record({{"login", ada}, {"password", "secret-2"}}), "WidgetService.loginWidget",
      {ada, "secret-2", none});
  row(E::UPDATE_PROFILE, UserProfile{.account = ada, .firstName = "Ada", .lastName = "King", .password = "secret-2"},
      "UserService.changeProfile", {"secret-2", ada, "Ada", "King"});
  row(E::GET_PROFILE, none, "UserService.getProfile");
  EXPECT_EQ(model.userProfile.get()->lastName, "King");
  // From here on secret-3 is the valid password, which the removal of the account below has to
  // quote.
  row(E::CHANGE_PASSWORD, ChangePassword{"secret-2", "secret-3"}, "UserService.changePassword",
      {"secret-2", "secret-3"});
  row(E::REMOVE_ACCOUNT, "secret-3", "UserService.deleteProfile", {"secret-3"});

  // The first user has just been deleted, so another sign-in is needed for everything below. It is
  // a remembered one because the auto-login value is used next and again at sign-out.
  ASSERT_TRUE(signIn(true).isSuccessfull);
  const auto autoLogin = QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE);
  row(E::TRY_LOGIN, none, "AuthService.autoLogin", {autoLogin});
  row(E::CHECK_AUTENTICATION, none, "AuthService.isAuthenticated");

  const Account account{row(E::GET_USER_LPS, none, "UserService.getUserLPrograms").at(0)};
  // Two different ids are in play: recID names the user's own account, and the program id names
  // the loyalty program behind it.
  const Value id = account.recID();
  const Value program = account.program().id();
  EXPECT_EQ(account.balance().number(), 52340);
  EXPECT_TRUE(row(E::UPDATE_ACCOUNT, id, "UserService.updateUserTotal", {id}).isRecord());
  row(E::GET_BEST_PARTNER, id, "WidgetService.getBestPartnerOffer", {id});
  row(E::GET_LP_ALERTS, id, "AlertService.getProgramAlerts", {id});
  row(E::GET_USER_LP_INFO, id, "UserService.getUserLPInfo", {id});
  EXPECT_EQ(model.programIDToEdit.get(), id);
  EXPECT_EQ(model.programToEdit.get()->account, "AU4821736");
  const auto extra = Value::record();
  row(E::UPDATE_USER_LP_INFO,
      UserLPInfo{.programId = id.number(), .account = "AU1", .password = "secret-4", .additional = extra},
      "UserService.updateUserLPInfo", {id.number(), "AU1", "secret-4", extra});
  EXPECT_GT(row(E::GET_AVAIL_LPS, none, "UserService.getAvailUserLProgram").size(), 0u);
  const Account added{
      row(E::ADD_LOYALTY_PROGRAM,
          UserLPInfo{.programId = program.number(), .account = "AU2", .password = "secret-5", .additional = extra},
          "UserService.addUserLPInfo", {program.number(), "AU2", "secret-5", extra})};
  // Deletes the account just added, by the recID from the service's answer, so the first account
  // stays available.
  row(E::DELETE_USER_LP_INFO, added.recID(), "UserService.deleteUserLPInfo", {added.recID()});

  // Alerts come as a list of lists, hence the two steps to the first one. It must be a record, as
  // its alert_id is needed for the dismissal.
  const Value alert = row(E::GET_ALL_ALERTS, none, "AlertService.getAllAlerts").at(0).at(0);
  ASSERT_TRUE(alert.isRecord());
  // Dispatched without waiting for a result, so the call is checked directly instead of through
  // row().
  E(E::DISMISS_PROGRAM_WARNING, Value::record({{"prID", id}, {"alert", alert}})).dispatch();
  expectCall(E::DISMISS_PROGRAM_WARNING, "AlertService.dismissAlert", {alert["alert_id"]});
  // The service takes the e-mail setting first and the device setting second, whatever the order
  // in the record: email 1 and device 0 become {1, 0}.
  row(E::SET_ALERT_SETTINGS, json("{'alertsToDevice': 0, 'alertsToEmail': 1}"), "UserService.setAlertSettings", {1, 0});
  row(E::GET_ALERT_SETTINGS, none, "UserService.getAlertSettings");

  // Airline and ticket class are taken from the service's own list so that the search below names
  // a combination it knows.
  const Value airline = row(E::GET_AIRLINES, none, "WidgetService.getAirlinesListWithTC").at(0);
  const Value airlineId = airline["airline_id"];
  const Value ticketClass = airline["ticket_classes"].at(0)["airlineclass_id"];
  const Value points = json("['jfk', 'lhr']");
  row(E::GET_SUGGEST_AIRPORTS, json("{'str': 'lon'}"), "WidgetService.suggestAirports", {"lon"});
  row(E::GET_OFFERS, OffersRequest{demo::STORED_HOTEL_ID, "2"}, "WidgetService.getOffers",
      {demo::STORED_HOTEL_ID, "2"});
  EXPECT_TRUE(model.resultData->isHotel());
  // The trip found here is the very data that the e-mail request sends back to the service.
  const Value trip = row(
      E::GET_USER_OFFERS,
      Value::record({{"airlineId", airlineId}, {"ticketClId", ticketClass}, {"fType", "oneway"}, {"points", points}}),
      "WidgetService.userSearch", {airlineId, ticketClass, "oneway", points});
  const Value groups = json("[{}]");
  row(E::EMAIL_DETAILS, Value::record({{"resultData", trip}, {"flightGroups", groups}, {"bonuses", Value::list()}}),
      "WidgetService.emailMe", {trip, groups, Value::list()});
  // Raises the save event itself, so only the resulting call is left to check.
  QVCookie::setParamsToService("Trip", "Elite", "No");
  expectCall(E::SAVE_ADVANCED_SETTINGS, "UserService.saveAdvancedSettings", {"Trip", "Elite", "No"});
  row(E::GET_ADVANCED_SETTINGS, none, "UserService.getAdvancedSettings");

  row(E::GET_BEST_OFFERS, none, "WidgetService.getCalculatedBestOffers");
  row(E::GET_ALL_LPS, none, "WidgetService.getLProgramsList");
  row(E::GET_LP_OFFERS, program, "WidgetService.getPartnerOffers", {program});
  // The two search values that are not given arrive as undefined, not as missing arguments.
  row(E::SEARCH_PARTNER_OFFERS, json("{'fromValue': 'New York', 'toValue': 'London'}"),
      "WidgetService.searchPartnerOffers", {"New York", "London", undefined, undefined});
  row(E::SEARCH_PARTNER_OFFERS_BY_ID, demo::STORED_SEARCH_ID, "WidgetService.getFilterBonusById",
      {demo::STORED_SEARCH_ID});
  row(E::REGISTER_BONUS, json("{'bonusId': 501}"), "WidgetService.bonusRegistration", {501});
  row(E::UPDATE_CLICK_COUNT, 7, "WidgetService.updateClickCount", {7});

  row(E::GET_HELP, none, "WidgetService.getHelp");
  row(E::GET_PRIVACY_STMT, none, "WidgetService.getPrivacyStatement");
  row(E::GET_CERTIFICATION, none, "WidgetService.getCert");
  for (const auto* text : {&model.helpString, &model.termsOfUseString, &model.certString}) EXPECT_NE(text->get(), "");
  row(E::DONATE, json("{'amount': '1.99', 'cardNum': '4242424242424242', 'expDate': '12-35', 'cardCode': '987'}"),
      "PartnerService.gift", {"1.99", "4242424242424242", "12-35", "987"});
  // Signing out comes last because it ends the session, and it hands over the auto-login value
  // stored at sign-in.
  row(E::USER_LOGOUT, none, "AuthService.logout", {autoLogin});

  // A route added without a step in this test makes the two sizes differ.
  EXPECT_EQ(covered.size(), routes().size());
  EXPECT_EQ(popupsShown, 0);
  EXPECT_EQ(host.http.exchanges().back().request.url, "https://service.test/gateway.php");

  // Shows that the log did record the calls; on an empty log the checks below would pass without
  // meaning anything. The word "secret" covers all five passwords, and "4242" any part of the card
  // number that contains it.
  EXPECT_THAT(log, HasSubstr("DONATE"));
  for (const auto& secret : List{"secret", demo::DEMO_PASSWORD, autoLogin, code, "4242", "12-35", "987"}) {
    EXPECT_THAT(log, Not(HasSubstr(secret.text())));
  }
}

TEST_P(RoutesTest, EachHostHasItsOwnId) {
  const std::map<HostKind, std::string> ids{
      {HostKind::Web, "widget"}, {HostKind::Desktop, "air"}, {HostKind::Mobile, "android"}};
  EXPECT_EQ(Properties::WIDGET_ID(), ids.at(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Hosts, RoutesTest, testing::Values(HostKind::Web, HostKind::Desktop, HostKind::Mobile));

}  // namespace
}  // namespace qv::test
