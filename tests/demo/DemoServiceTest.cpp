/*
 * Drives the demo service through client connections and checks its answers, from sign-in and
 * accounts to award searches, offers and mail. Each test gets a new service with a fixed clock and
 * a list that collects its mails. Calls go by method name and return a Value, from which small
 * helpers pick columns and error keys. State such as sessions, settings and accounts lives in the
 * service, so the order of calls within a test matters. The last tests also ask the service and
 * the page site directly, with handmade requests.
 */
#include "demo/service/DemoService.h"

#include <gtest/gtest.h>

#include "core/Strings.h"
#include "demo/service/DemoConnection.h"
#include "demo/service/PageSite.h"

namespace qv::demo {
namespace {

using Texts = std::vector<std::string>;

// A record without the key adds an empty text, so the result has one entry for each record.
Texts column(const Value& records, std::string_view key) {
  Texts texts;
  for (const Value& record : records.items()) texts.push_back(record[key].text());
  return texts;
}

// Keys keep the order of the record. For an answer without errors the result is empty, which the
// tests use as the sign of success.
std::string keysOf(const Value& record) {
  Texts keys;
  for (const auto& [key, value] : record.entries()) keys.push_back(key);
  return join(keys, " ");
}

class DemoServiceTest : public testing::Test {
protected:
  // Asks for the profile and looks for the refusal, so it reflects what the service thinks of this
  // client's session.
  bool isSignedIn() { return !client.call("UserService.getProfile")["special_error"]["not_authorized"].truthy(); }

  // Posts the handshake as XML through the client, so that it concerns the client's own session,
  // and returns the HTTP status. `data` goes in unescaped and may hold elements.
  int handshake(const std::string& key, const std::string& data = "") {
    const std::string body = "<qv-api-request><authorization key=\"" + key +
                             "\" /><command name=\"GetLaunchCode\"><data>" + data +
                             "</data></command></qv-api-request>";
    return client.fetch({HttpRequest::Method::Post, "http://localhost/gatewaypartner.php?param=0.5", "", toBytes(body)})
        .status;
  }

  Value search(int airline, int ticketClass, const char* type, List points) {
    return client.call("WidgetService.userSearch", {airline, ticketClass, type, Value::list(std::move(points))});
  }

  /// Every picture that `value` names can be fetched.
  void expectPictures(const Value& value) {
    // Records are walked by their values just like lists, so a picture is found at any depth. A
    // plain value has no items, which ends the recursion.
    if (value.text().starts_with("/images/")) {
      EXPECT_TRUE(client.fetch({.url = value.text()}).ok()) << value.text();
    }
    for (const Value& item : value.items()) expectPictures(item);
  }

  // Members are destroyed in reverse order, so the mails outlive the service whose callback fills
  // them, and the service outlives the client that refers to it.
  std::vector<Mail> mails;
  DemoService service{{.now = [] { return Date{1'781'524'800'000}; },  // 15 June 2026
                       .onMail = [this](const Mail& mail) { mails.push_back(mail); }}};
  DemoConnection client{service};
};

TEST_F(DemoServiceTest, HandshakeNeedsTheKeyAndCanResetTheSession) {
  ASSERT_TRUE(client.signIn());
  EXPECT_EQ(handshake("guess", "<force-session-reset />"), 403);
  EXPECT_EQ(handshake(service.authKey()), 200);
  // Still being signed in shows two things: the reset with the wrong key had no effect, and a
  // handshake without the reset element leaves the session alone.
  EXPECT_TRUE(isSignedIn());
  EXPECT_EQ(handshake(service.authKey(), "<force-session-reset />"), 200);
  EXPECT_FALSE(isSignedIn());
}

TEST_F(DemoServiceTest, AutoLoginOutlivesSessionsButNotASignOut) {
  EXPECT_FALSE(client.signIn(DEMO_LOGIN, "guess"));
  EXPECT_FALSE(isSignedIn());
  const auto signIn = [&](bool remember) {
    return client.call("WidgetService.loginWidget", {DEMO_LOGIN, DEMO_PASSWORD, remember})["data"]["auth"];
  };
  // Without the wish to be remembered there is no token.
  EXPECT_EQ(signIn(false)["auto_login_value"].text(), "");
  const Value token = signIn(true)["auto_login_value"];

  // Ends the sessions on the service's side, while the token stays valid and can open a new one.
  service.expireSessions();
  EXPECT_FALSE(isSignedIn());
  client.call("AuthService.autoLogin", {token});
  EXPECT_TRUE(isSignedIn());

  // Now the client is like a new browser. The token passed at startup signs it in, and the answer
  // hands back the same token.
  client.forgetCookies();
  EXPECT_EQ(client.call("WidgetService.startupData", {"air", "code", token})["data"]["auth"]["auto_login_value"],
            token);
  EXPECT_TRUE(isSignedIn());

  // Signing out with the token revokes it, so it cannot be used to sign in again.
  client.call("AuthService.logout", {token});
  EXPECT_FALSE(client.call("AuthService.autoLogin", {token})["result"].truthy());
  EXPECT_FALSE(isSignedIn());
}

TEST_F(DemoServiceTest, AReminderCodeWorksOnce) {
  const auto reset = [&](const std::string& code) {
    return keysOf(client.call("AuthService.setRemindedUserPass", {DEMO_LOGIN, "new secret", code})["errors"]["fields"]);
  };
  // No code has been requested yet, and an empty one must not pass as a match for that.
  EXPECT_EQ(reset(""), "reminderCode");
  client.call("AuthService.reminderUser", {DEMO_LOGIN});
  // The code is the last word of the mail.
  const std::string code = split(mails.at(0).body, " ").back();
  EXPECT_EQ(reset(code), "");
  // The first use spent the code. The sign-in below shows that this refused attempt did not undo
  // the new password.
  EXPECT_EQ(reset(code), "reminderCode");
  EXPECT_TRUE(client.signIn(DEMO_LOGIN, "new secret"));
}

TEST_F(DemoServiceTest, UsersSeeOnlyTheirOwnAccountsAndTakeThemAlongWhenTheyLeave) {
  client.call("AuthService.signUp", {"kim@example.org", "secret", "Kim", "Lee"});
  ASSERT_TRUE(client.signIn("kim@example.org", "secret"));
  // Account 1 belongs to the demo user, so the new user is denied access to it.
  EXPECT_TRUE(client.call("UserService.deleteUserLPInfo", {1})["special_error"].has("access_denied"));

  const auto add = [&](const char* password, const char* pin) {
    return client.call("UserService.addUserLPInfo",
                       {104, "KP1", password, Value::record({{"lastName", "Lee"}, {"pin", pin}})});
  };
  // Both faulty fields are reported at once, in one answer.
  EXPECT_EQ(keysOf(add("wrong", "12")["errors"]["fields"]), "authPassword authAdditional.pin");
  const Value id = add("right", "1234")["data"]["recID"];
  // Adding the same account again is refused by its user name.
  EXPECT_EQ(keysOf(add("right", "1234")["errors"]["fields"]), "authUserName");
  EXPECT_EQ(column(client.call("UserService.getUserLPrograms")["programs"], "recID"), Texts{id.text()});
  // The last name comes back as it was entered, but the pin is returned empty.
  EXPECT_EQ(column(client.call("UserService.getUserLPInfo", {id})["data"]["progAdditional"], "value"),
            (Texts{"Lee", ""}));

  // A second connection has a session of its own for the same user. Deleting the profile through
  // the first must end this one too.
  DemoConnection second(service);
  ASSERT_TRUE(second.signIn("kim@example.org", "secret"));
  client.call("UserService.deleteProfile", {"secret"});
  EXPECT_TRUE(second.call("UserService.getProfile")["special_error"].has("not_authorized"));
  EXPECT_FALSE(second.signIn("kim@example.org", "secret"));
}

TEST_F(DemoServiceTest, UpdatesAndDismissalsAreKept) {
  client.signIn();
  client.call("UserService.updateUserTotal", {1});
  const Value account = client.call("UserService.updateUserTotal", {1})["userTotal"];
  // The second answer includes both updates, which together add 450 to the balance of 52,340.
  EXPECT_EQ(account["userValues"]["userTotal"].number(), 52'340 + 450);
  // The date comes from the fixed clock of the fixture.
  EXPECT_EQ(account["activities"].at(0)["date"].text(), "2026-06-15");
  client.call("AlertService.dismissAlert", {1});
  EXPECT_EQ(column(client.call("AlertService.getAllAlerts")["data"]["_2"], "alert_id"), Texts{"2"});
}

TEST_F(DemoServiceTest, AwardsFollowDistanceAndClassForEachLeg) {
  // A return trip over three points has four legs: JFK to LHR, LHR to FCO, and the same way back.
  const Value result = search(1, 12, "return", {"jfk", "lhr", "fco"})["returnData"];
  const Value& groups = result["flightGroups"];
  EXPECT_EQ(column(groups, "airlineName"), (Texts{"Aurelian Airways", "Borealine"}));
  EXPECT_EQ(column(result["ticketData"]["segments"], "airportTo"), (Texts{"LHR", "FCO", "LHR", "JFK"}));
  // Segments are counted from 0 over the whole trip. The first airline flies the legs between JFK
  // and LHR, which are the first and the last.
  EXPECT_EQ(groups.at(0)["segmentIDs"].items(), (List{0, 3}));

  const auto best = [&](const char* key) { return groups.at(0)["awards"][key].at(0)["totalAwardWithBonuses"]; };
  // The distance from JFK to LHR is about 3443 miles, and it is flown twice, so about 6886 is
  // expected. The tolerance leaves room for rounding.
  const double flown = best("_12")["eqm"].number();
  EXPECT_NEAR(flown, 2 * 3443, 10);
  EXPECT_EQ(best("_12")["mfs"].number(), flown + 5000);
  // The higher class doubles the miles flown but not the 5000 on top: with 6886 miles flown,
  // 18,772 instead of 11,886.
  EXPECT_EQ(best("_15")["mfs"].number(), 2 * flown + 5000);
}

TEST_F(DemoServiceTest, TheThreeSettingsDecideTheBestProgram) {
  struct Case {
    List settings;
    const char* best;
  };
  const Case cases[] = {
      {{"Account", "Redeemable", "No"}, "103"},  // The largest balance.
      {{"Trip", "Redeemable", "No"}, "102"},     // The airline's own program.
      {{"Account", "Elite", "No"}, "103"},       {{"Trip", "Elite", "No"}, "102"},
      {{"Account", "Redeemable", "Yes"}, "101"},  // 52,340 miles come close to the award at 60,000.
  };
  client.signIn();
  for (const auto& [settings, best] : cases) {
    // The settings are stored for the user and are no argument of the search, so they must be
    // saved before it.
    client.call("UserService.saveAdvancedSettings", settings);
    const Value ticket = search(2, 22, "oneway", {"hel", "jfk"})["returnData"]["ticketData"];
    // The programs come ranked, with the best one first.
    EXPECT_EQ(column(ticket["bestLps"], "lpID").at(0), best) << settings[0].text() << settings[1].text();
  }
  // On a partner's flight the most miles and the most status are to be had in different programs.
  for (const auto& [kind, best] : {std::pair{"Redeemable", "101"}, {"Elite", "102"}}) {
    // The flight stays the same and just the kind of miles changes, so a different winner must
    // come from that setting.
    client.call("UserService.saveAdvancedSettings", {"Trip", kind, "No"});
    const Value ticket = search(1, 12, "oneway", {"jfk", "mia"})["returnData"]["ticketData"];
    EXPECT_EQ(column(ticket["bestLps"], "lpID").at(0), best) << kind;
  }
}

TEST_F(DemoServiceTest, SearchErrorsAreKeyedByField) {
  // Airline and class are both 0 here, but just the airline is reported.
  EXPECT_EQ(keysOf(search(0, 0, "return", {"jfk", "lhr"})["errors"]), "airline");
  // Class 22 is accepted with airline 2 in another test, but not with airline 1.
  EXPECT_EQ(keysOf(search(1, 22, "return", {"jfk", "lhr"})["errors"]), "ticket_class");
  // Both airports serve New York, and the error concerns the pair, so it is not tied to one field.
  EXPECT_EQ(keysOf(search(1, 12, "return", {"jfk", "lga"})["errors"]), "general");
  // A return trip must not already end where it began.
  EXPECT_EQ(keysOf(search(1, 12, "return", {"jfk", "lhr", "jfk"})["errors"]), "flight_type");
  // The keys give the positions of the faulty points: "xxx" at 0 is unknown, and the second "lhr"
  // at 2 repeats the one before it.
  EXPECT_EQ(keysOf(search(1, 12, "return", {"xxx", "lhr", "lhr"})["errors"]["points"]), "_0 _2");
}

TEST_F(DemoServiceTest, TheStoredStayHasOneHotelAndIsMailed) {
  client.signIn();
  const Value result = client.call("WidgetService.getOffers", {STORED_HOTEL_ID, "0"})["returnData"];
  EXPECT_EQ(column(result["dictionary"]["hotels"], "hotelName"), Texts{"Halcyra Hotels"});
  // The client sends the whole result back along with the chosen program, and the mail names that
  // program and its points.
  client.call("WidgetService.emailMe", {result, Value::list({Value::record({{"lpId", "_201"}})}), Value::list()});
  EXPECT_EQ(mails.at(0).body, "Halcyra Keys: 20350 points");
}

TEST_F(DemoServiceTest, OffersAreFilteredByPlace) {
  const auto found = [&](const char* from, const char* to, const char* category) {
    return column(client.call("WidgetService.searchPartnerOffers", {from, to})["data"][category]["all"], "bonusId");
  };
  // A place may be given as a city in any letter case or as an airport code.
  EXPECT_EQ(found("new york", "LHR", "Airline"), Texts{"501"});
  // Both ends have to match. London alone is not enough, as the line above finds an offer to LHR
  // from New York.
  EXPECT_EQ(found("BOS", "London", "Airline"), Texts{});
  // An empty place puts no limit on that end.
  EXPECT_EQ(found("", "Tokyo", "Airline"), Texts{"505"});
  EXPECT_EQ(found("", "Atlantis", "Credit Card"), Texts{});

  client.signIn();
  // A repeated offer is registered once, and an unknown one is ignored.
  for (const char* id : {"501", "501", "999"}) client.call("WidgetService.bonusRegistration", {id});
  EXPECT_EQ(service.registeredBonuses(), std::vector{501});
}

TEST_F(DemoServiceTest, EveryPictureThatAnAnswerNamesIsServed) {
  client.signIn();
  const std::pair<const char*, List> calls[] = {
      {"WidgetService.startupData", {}},
      {"UserService.getUserLPrograms", {}},
      {"WidgetService.getCalculatedBestOffers", {}},
      {"WidgetService.getPartnerOffers", {101}},
      {"WidgetService.getOffers", {STORED_FLIGHT_ID}},
      {"WidgetService.getFilterBonusById", {STORED_SEARCH_ID}},
  };
  for (const auto& [method, arguments] : calls) {
    const Value reply = client.call(method, arguments);
    // An error answer names no pictures and would pass the next check unnoticed, so success has to
    // be established first.
    EXPECT_TRUE(reply["result"].truthy()) << method;
    expectPictures(reply);
  }
}

TEST_F(DemoServiceTest, OnlyTheSamplePageMayCallFromABrowser) {
  service.allowPagePort(4000);
  const std::pair<std::string, bool> origins[] = {
      {"http://localhost:4000", true},
      {"http://quorvane.localhost:4000", true},
      {"http://localhost:40001", false},
      {"http://localhost.evil.example:4000", false},
      {"null", false},
  };
  for (const auto& [origin, allowed] : origins) {
    // This is the preflight request that a browser sends before the actual call.
    Response response = service.answer({.method = "OPTIONS", .path = "/gateway.php", .headers = {{"origin", origin}}});
    EXPECT_EQ(response.status, allowed ? 204 : 403) << origin;
    // The allowed origin is repeated exactly, because browsers reject the wildcard "*" for
    // requests with credentials. A refused origin gets neither header.
    EXPECT_EQ(response.headers["access-control-allow-origin"], allowed ? origin : "");
    EXPECT_EQ(response.headers["access-control-allow-credentials"], allowed ? "true" : "");
  }
}

TEST_F(DemoServiceTest, NeitherFilesNorTheKeyLeak) {
  EXPECT_EQ(service.answer({.path = "/styles/blue_style.json"}).status, 200);
  // The path climbs out of the folder of styles, so it must be answered as if there were no such
  // file.
  EXPECT_EQ(service.answer({.path = "/styles/../../CMakeLists.txt"}).status, 404);

  const PageSite site{.servicePort = 4001, .authKey = "key"};
  const auto config = [&](const char* host) {
    return site.answer({.path = "/config.json", .headers = {{"host", host}}});
  };
  // The service's address takes its host name from the request and its port from the site, so 4000
  // becomes 4001.
  EXPECT_TRUE(contains(config("quorvane.localhost:4000").body, "http://quorvane.localhost:4001"));
  EXPECT_EQ(config("evil.example:4000").status, 403);
}

TEST(PageSiteTest, ServesTheSamplePageInEachMode) {
  const PageSite site;
  const auto page = [&](std::map<std::string, std::string> query) {
    return site.answer({.path = "/", .query = std::move(query), .headers = {{"host", "quorvane.localhost:4000"}}});
  };
  // The start of a page decides how browsers lay it out: the short doctype selects standards mode,
  // the transitional one almost standards mode, and none at all quirks mode.
  const std::pair<const char*, const char*> cases[] = {
      {"standards", "<!doctype html>\n<html"},
      {"almost", "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"http://www.w3.org/"},
      {"quirks", "<html"},
  };
  for (const auto& [mode, start] : cases) {
    const Response response = page({{"doctype", mode}});
    EXPECT_EQ(response.status, 200) << mode;
    EXPECT_TRUE(response.body.starts_with(start)) << mode;
    // The closing tag shows that the page was not cut short.
    EXPECT_TRUE(contains(response.body, "</html>")) << mode;
  }
  // Without a doctype in the query the page uses standards mode.
  EXPECT_TRUE(page({{"state", "01"}}).body.starts_with("<!doctype html>\n<html"));
  // An unknown doctype is an error and does not fall back to that default.
  EXPECT_EQ(page({{"doctype", "html4"}}).status, 400);
}

}  // namespace
}  // namespace qv::demo
