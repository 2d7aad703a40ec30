/*
 * Checks how a single request copes with each kind of reply: envelopes with success or errors,
 * lost sessions, special errors, faults and broken connections. The fixture signs in a remembered
 * user and records the status events that follow; most tests then script the profile call and
 * compare the exact sequence of events. Failures all end in the same empty result, so what tells
 * them apart is the events before it and the alert shown. Alerts are counted, and each must be
 * closed before the next is checked.
 */
#include "client/objects/QVCookie.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

constexpr char PROFILE[] = "UserService.getProfile";
constexpr char AUTO_LOGIN[] = "AuthService.autoLogin";
constexpr char CANNOT_CONNECT[] = "Can't connect to the server. Please check your Internet connection";

class ServiceRequestTest : public ServiceTest {
protected:
  ServiceRequestTest() {
    // Signing in before listening keeps the events of this first sign-in out of the record.
    signIn(true);
    listenTo({E::RESET_PRELOADER, E::SHOW_OFFLINE_DIALOG, E::USER_LOGGED_IN_STATUS, E::USER_LOGGED_OUT_STATUS,
              E::GET_PROFILE_RESULT, E::GO_OFFLINE});
  }

  /// Asks for the profile, which must end in the empty failed result after exactly these events.
  void expectFailure(Events events) {
    // Earlier events are cleared first, and the result event is expected last, so that a request
    // is over only after everything else has been announced.
    heard.clear();
    const auto result = ask(E::GET_PROFILE);
    EXPECT_TRUE(deeplyEqual(result.toValue(), RequestResult().toValue()));
    events.push_back("GET_PROFILE_RESULT");
    EXPECT_EQ(heard, events);
  }

  /// Exactly one alert has come since the last, and says this.
  void closeAlert(const char* title, const char* text) {
    // Reading the count also resets it, so the next alert is counted from zero and an unexpected
    // second one is noticed.
    EXPECT_EQ(std::exchange(popupsShown, 0), 1);
    EXPECT_TRUE(user.sees(title));
    EXPECT_TRUE(user.sees(text));
    user.click("OK");
  }
};

TEST_F(ServiceRequestTest, ReadsTheEnvelope) {
  // The text '0' counts as success while the number 0 does not, and a missing result is a failure.
  // A special error of null is the same as none.
  const std::pair<const char*, bool> cases[] = {{"{'result': true}", true},
                                                {"{'result': '0'}", true},
                                                {"{'result': 0}", false},
                                                {"{}", false},
                                                {"{'result': 1, 'special_error': null}", true}};
  for (const auto& [envelope, succeeds] : cases) {
    SCOPED_TRACE(envelope);
    backend.reply(PROFILE, json(envelope));
    // Reset for each case, so that every request is seen to clear the status exactly once.
    host.page.statusClearings = 0;
    const auto result = ask(E::GET_PROFILE);
    EXPECT_EQ(result.isSuccessfull, succeeds);
    EXPECT_EQ(result.data, Value(nullptr));
    EXPECT_TRUE(result.errors().isRecord());
    EXPECT_EQ(host.page.statusClearings, 1);
  }
  EXPECT_THAT(heard, testing::Each("GET_PROFILE_RESULT"));
  EXPECT_EQ(popupsShown, 0);
}

TEST_F(ServiceRequestTest, HandsBothShapesOfErrorsToTheScreen) {
  // Errors come either as a record with form and field messages or as a plain list. A list has no
  // form messages, yet firstError() still finds its first entry.
  backend.reply(PROFILE, json("{'errors': {'form': ['One', 'Two'], 'fields': {'userName': 'Taken'}}}"));
  auto result = ask(E::GET_PROFILE);
  EXPECT_THAT(result.formErrors(), ElementsAre("One", "Two"));
  EXPECT_EQ(result.fieldError("userName"), "Taken");
  EXPECT_EQ(result.fieldError("userPassword"), "");
  EXPECT_EQ(result.firstError(), "One");

  backend.reply(PROFILE, json("{'errors': ['Declined', 'Expired']}"));
  result = ask(E::GET_PROFILE);
  EXPECT_THAT(result.formErrors(), IsEmpty());
  EXPECT_EQ(result.firstError(), "Declined");
}

TEST_F(ServiceRequestTest, SignsInAgainAndRepeatsTheCall) {
  backend.service.expireSessions();
  EXPECT_TRUE(ask(E::SET_ALERT_SETTINGS, json("{'alertsToEmail': 1, 'alertsToDevice': 0}")).isSuccessfull);
  EXPECT_THAT(heard, ElementsAre("USER_LOGGED_IN_STATUS"));
  // The call is repeated with the same arguments after the sign-in, and the caller sees only the
  // success.
  EXPECT_THAT(backend.callsOf("UserService.setAlertSettings"), ElementsAre(List{1, 0}, List{1, 0}));
  EXPECT_THAT(backend.callsOf(AUTO_LOGIN), ElementsAre(List{QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE)}));
}

TEST_F(ServiceRequestTest, ARefusedOrFailedSignInStillEndsTheRequest) {
  backend.service.expireSessions();
  backend.service.revokeAutoLogins();
  // With the preloader showing, the failed sign-in must also hide it, or the screen would stay
  // blocked.
  bus.raise(E::SHOW_PRELOADER);
  expectFailure({"USER_LOGGED_OUT_STATUS", "RESET_PRELOADER"});
  EXPECT_FALSE(model.preloaderVisible);

  // The session is still expired, so the profile call asks for a sign-in again; this time that
  // call breaks instead of being refused, with the same events and no alert.
  backend.fault(AUTO_LOGIN);
  expectFailure({"USER_LOGGED_OUT_STATUS", "RESET_PRELOADER"});
  EXPECT_EQ(popupsShown, 0);
}

TEST_F(ServiceRequestTest, SignsInAgainOnlyOnce) {
  // The sign-in succeeds but the profile is refused again. A second refusal ends the request as
  // signed out, since another attempt could go on forever.
  backend.reply(PROFILE, json("{'special_error': {'not_authorized': true}}"));
  expectFailure({"USER_LOGGED_IN_STATUS", "USER_LOGGED_OUT_STATUS", "RESET_PRELOADER"});
  EXPECT_EQ(backend.callsOf(PROFILE).size(), 2u);
  EXPECT_EQ(backend.callsOf(AUTO_LOGIN).size(), 1u);
}

TEST_F(ServiceRequestTest, ShowsTheFirstSpecialError) {
  const auto replyWith = [&](const std::string& specialError) {
    backend.reply(PROFILE, json("{'result': true, 'profile': {}, 'special_error': " + specialError + "}"));
  };
  // Even an empty special error makes the request fail, although the result is true and a profile
  // is present.
  replyWith("{}");
  expectFailure({});
  replyWith("{'already_authorized': true}");
  expectFailure({"USER_LOGGED_IN_STATUS"});

  // The system error is shown although access_denied comes first in the reply; only one alert
  // appears. On its own, access_denied uses the same title.
  replyWith("{'access_denied': 'Not yours', 'system_error': 'Disk full'}");
  expectFailure({});
  closeAlert("System Error", "Disk full");
  replyWith("{'unknown_system_error': 'No idea'}");
  expectFailure({});
  closeAlert("Unknown System Error", "No idea");
  replyWith("{'access_denied': 'Not yours'}");
  expectFailure({});
  closeAlert("System Error", "Not yours");
}

TEST_F(ServiceRequestTest, AFaultOrAReplyThatIsNoRecordIsAServiceError) {
  backend.fault(PROFILE);
  expectFailure({"RESET_PRELOADER"});
  closeAlert("Error", "Service error");

  // Anything decoded but not a record is treated just like a fault: null, text, a number or a
  // list.
  for (const auto& reply : List{nullptr, "ok", 1, json("[true]")}) {
    backend.reply(PROFILE, reply);
    expectFailure({"RESET_PRELOADER"});
    closeAlert("Error", "Service error");
  }
}

TEST_F(ServiceRequestTest, AConnectionFailureShowsTheOfflineDialogAlone) {
  using Outcome = HttpResponse::Outcome;
  // An unreachable server, an error status and an empty body count as no connection. A refused
  // request and a body that cannot be read as a reply, such as a hotspot's sign-in page, count as
  // an unavailable network.
  const std::pair<HttpResponse, const char*> cases[] = {
      {{Outcome::Unreachable}, CANNOT_CONNECT},
      {ScriptedHttp::ok(toBytes("Bad gateway"), 502), CANNOT_CONNECT},
      {ScriptedHttp::ok({}), CANNOT_CONNECT},
      {{Outcome::Refused}, "Network unavailable"},
      {ScriptedHttp::ok(toBytes("<html>Sign in to this hotspot</html>")), "Network unavailable"},
      {ScriptedHttp::ok({0, 0, 0, 0, 0, 1, 0}), "Network unavailable"},
  };
  for (const auto& [response, message] : cases) {
    backend.respond(PROFILE, response);
    // The preloader is reset both before and after the dialog is announced.
    expectFailure({"RESET_PRELOADER", "SHOW_OFFLINE_DIALOG", "RESET_PRELOADER"});
    closeAlert("Error", message);
    EXPECT_EQ(heard.back(), "GET_PROFILE_RESULT");
  }

  ask(E::GET_PROFILE);
  // Cleared after the request, so that only the event of the button remains.
  heard.clear();
  user.click("Offline Mode");
  EXPECT_THAT(heard, ElementsAre("GO_OFFLINE"));
}

TEST_F(ServiceRequestTest, FailsQuietlyWhileOffline) {
  // With the offline hash set, neither a fault nor a lost connection may show an alert, though the
  // dialog event is still sent for the latter.
  model.hash.set(ConfigConstants::HASH_OFFLINE);
  backend.fault(PROFILE);
  expectFailure({"RESET_PRELOADER"});
  host.http.offline = true;
  expectFailure({"RESET_PRELOADER", "SHOW_OFFLINE_DIALOG", "RESET_PRELOADER"});
  EXPECT_EQ(popupsShown, 0);
}

}  // namespace
}  // namespace qv::test
