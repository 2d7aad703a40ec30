/*
 * Checks which answers are handed on for caching and when a cached answer stands in for a failed
 * call. The fixture listens on the top-level event target and notes each relevant event as "keep"
 * if it carries a RequestResult or "drop" if it does not. Tests script the backend, ask for
 * something and then read the notes, which empties them. A test that needs cached data registers
 * an answer with cacheHolds before it goes offline. The subclasses repeat parts of this on the
 * mobile and web hosts.
 */
#include "client/objects/QVCookie.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;
using testing::ElementsAre;
using testing::IsEmpty;

/// Takes the presentation model's place on the top-level event target.
class CachedRequestTest : public ServiceTest {
protected:
  explicit CachedRequestTest(HostKind kind = HostKind::Desktop) : ServiceTest(kind) {
    for (const auto type : std::initializer_list<E::Type>{E::GET_STARTUP_DATA_RESULT, E::USER_LOGIN_RESULT,
                                                          E::USER_LOGOUT, E::GET_USER_LPS_RESULT,
                                                          E::GET_CERTIFICATION_RESULT, E::GET_PRIVACY_STMT_RESULT}) {
      listeners_.push_back(topLevelEventTarget().addEventListener(type, [this](E& event) {
        if (!answering_)
          relayed_.push_back((event.find<RequestResult>() ? "keep " : "drop ") + std::string(event.type()));
      }));
    }
  }

  void cacheHolds(const RequestType& type, const Value& data) {
    // The type and data are captured by value because callers pass temporaries, while the listener
    // runs later. The flag is up only during the dispatch, so a result relayed after the answer
    // would still be noted.
    listeners_.push_back(topLevelEventTarget().addEventListener(type, [this, type, data] {
      answering_ = true;
      topLevelEventTarget().dispatchEvent(E(type.result, RequestResult(true, data)));
      answering_ = false;
    }));
  }

  // Sets the transport, the hash and the network flag together, and nothing here sets them back; a
  // test that needs the backend must use it before this call.
  void goOffline() {
    host.http.offline = true;
    model.hash.set(ConfigConstants::HASH_OFFLINE);
    model.isNetworkAvailable = false;
  }

  /// What the cache has been told since the last look.
  std::vector<std::string> relayed() { return std::exchange(relayed_, {}); }

private:
  std::vector<Subscription> listeners_;
  std::vector<std::string> relayed_;
  // True only while cacheHolds dispatches its answer.
  bool answering_ = false;
};

struct MobileCacheTest : CachedRequestTest {
  MobileCacheTest() : CachedRequestTest(HostKind::Mobile) {}
};

struct WebCacheTest : CachedRequestTest {
  WebCacheTest() : CachedRequestTest(HostKind::Web) {}
};

// The three refusals are a plain failure, a special error despite a true result, and success
// without the expected data. None of them, nor a fault, may leave a note; the complete envelope
// then yields exactly one "keep". That envelope carries the fields of all four requests, so one
// reply serves each.
TEST_F(CachedRequestTest, OnlySuccessfulAnswersReachTheCache) {
  const std::pair<RequestType, const char*> requests[] = {{E::GET_STARTUP_DATA, "WidgetService.startupData"},
                                                          {E::GET_USER_LPS, "UserService.getUserLPrograms"},
                                                          {E::GET_CERTIFICATION, "WidgetService.getCert"},
                                                          {E::GET_PRIVACY_STMT, "WidgetService.getPrivacyStatement"}};
  for (const auto& [type, method] : requests) {
    for (const char* refusal : {"{'result': false}", "{'result': true, 'special_error': {}}", "{'result': true}"}) {
      backend.reply(method, json(refusal));
      ask(type);
    }
    backend.fault(method);
    EXPECT_FALSE(ask(type).isSuccessfull);
    EXPECT_THAT(relayed(), IsEmpty()) << method;

    backend.reply(method, json("{'result': true, 'data': {'auth': {'auto_login_value': 'key'}},"
                               "'programs': [], 'cert': 'Certified', 'privacy': 'Terms'}"));
    ask(type);
    EXPECT_THAT(relayed(), ElementsAre("keep " + std::string(type.result.name)));
  }
  EXPECT_EQ(popupsShown, 0);
}

TEST_F(CachedRequestTest, ASessionIsCachedOnlyWhenItIsToBeRemembered) {
  EXPECT_FALSE(ask(E::USER_LOGIN, json("{'login': 'a@example.com', 'password': 'x'}")).isSuccessfull);
  EXPECT_THAT(relayed(), IsEmpty());
  // Any successful sign-in first drops the stored session, and a remembered one is then kept anew.
  // Without remembering only the drop remains, and the start-up data that follows is dropped as
  // well.
  signIn(true);
  EXPECT_THAT(relayed(), ElementsAre("drop USER_LOGIN_RESULT", "keep USER_LOGIN_RESULT"));
  signIn(false);
  EXPECT_THAT(relayed(), ElementsAre("drop USER_LOGIN_RESULT"));
  ask(E::GET_STARTUP_DATA);
  EXPECT_THAT(relayed(), ElementsAre("drop GET_STARTUP_DATA_RESULT"));
}

TEST_F(CachedRequestTest, AFailedCallIsAnsweredFromTheCacheAndNotWrittenBack) {
  cacheHolds(E::GET_STARTUP_DATA, json("{'auth': {'auto_login_value': 'key'}}"));
  cacheHolds(E::GET_USER_LPS, json("[{'recID': 5}]"));
  cacheHolds(E::GET_CERTIFICATION, "Certified");
  // The face attribute shows that cached text passes through the same clean-up as a fresh answer
  // on its way into the model.
  cacheHolds(E::GET_PRIVACY_STMT, "<font face=\"A\">Terms");
  goOffline();
  for (const auto& type : {E::GET_STARTUP_DATA, E::GET_USER_LPS, E::GET_CERTIFICATION, E::GET_PRIVACY_STMT}) {
    EXPECT_TRUE(ask(type).isSuccessfull) << type.name;
  }
  EXPECT_TRUE(model.isAutoLoggedIn);
  EXPECT_EQ(model.lProgramsRecIds->items(), List{5});
  EXPECT_EQ(model.certString.get(), "Certified");
  EXPECT_EQ(model.termsOfUseString.get(), "<font >Terms");
  // The cached answers themselves are not noted, so any entry here would be a result written back
  // to the cache it came from.
  EXPECT_THAT(relayed(), IsEmpty());
}

TEST_F(CachedRequestTest, ASignOutAlwaysSucceedsAndDeletesTheFiles) {
  backend.reply("AuthService.logout", json("{'result': false}"));
  // The online pass must come first, because going offline is not undone. In both passes the
  // backend's refusal or absence is hidden from the caller, and the auto-login value is gone.
  for (const bool offline : {false, true}) {
    signIn(true);
    relayed();
    if (offline) goOffline();
    EXPECT_TRUE(ask(E::USER_LOGOUT).isSuccessfull);
    EXPECT_THAT(relayed(), ElementsAre("drop USER_LOGOUT"));
    EXPECT_TRUE(QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE).isNone());
  }
}

TEST_F(CachedRequestTest, ALateListOfTheLastUserIsNotCached) {
  signIn(true);
  relayed();
  // The reply is held back until the user has signed out, so the list arrives when it no longer
  // belongs to anybody signed in.
  backend.hold("UserService.getUserLPrograms");
  bus.raise(E::GET_USER_LPS);
  bus.raise(E::USER_LOGGED_OUT_STATUS);
  backend.release("UserService.getUserLPrograms");
  EXPECT_THAT(relayed(), IsEmpty());
}

TEST_F(CachedRequestTest, AlertsAndTheBestPartnerFailQuietly) {
  listenTo({E::GET_BEST_PARTNER_RESULT});
  backend.fault("WidgetService.getBestPartnerOffer");
  // Dispatched directly instead of asked, because after a fault no result event follows at all.
  E(E::GET_BEST_PARTNER, 1).dispatch();
  backend.fault("AlertService.getAllAlerts");
  model.isNetworkAvailable = false;
  EXPECT_FALSE(ask(E::GET_ALL_ALERTS).isSuccessfull);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(popupsShown, 0);

  // Silence about alerts depends on the network flag: with the network marked as available, the
  // same fault does show an error.
  model.isNetworkAvailable = true;
  ask(E::GET_ALL_ALERTS);
  EXPECT_TRUE(user.sees("Service error"));
}

TEST_F(MobileCacheTest, CachesTheAccountsOfARememberedUserOnly) {
  for (const bool remember : {false, true}) {
    signIn(remember);
    relayed();
    EXPECT_TRUE(ask(E::GET_USER_LPS).isSuccessfull);
    EXPECT_EQ(relayed().size(), remember ? 1u : 0u);
  }
}

TEST_F(WebCacheTest, TheWidgetHasNoCache) {
  // An answer stands ready here, yet the web host must neither store the list nor turn to that
  // answer when the call fails.
  cacheHolds(E::GET_USER_LPS, json("[]"));
  signIn(true);
  ask(E::GET_USER_LPS);
  EXPECT_THAT(relayed(), IsEmpty());
  goOffline();
  EXPECT_FALSE(ask(E::GET_USER_LPS).isSuccessfull);
}

TEST(RequestResultTest, IsKnownByItsAliasWhenReadBack) {
  const auto stored = RequestResult(true, "data", "errors", "special").toValue();
  // The round trip goes through a generic value. A record that merely has the right member but not
  // the alias is refused, and so is plain text.
  EXPECT_TRUE(deeplyEqual(RequestResult::fromValue(stored).value().toValue(), stored));
  EXPECT_FALSE(RequestResult::fromValue(json("{'isSuccessfull': true}")));
  EXPECT_FALSE(RequestResult::fromValue("text"));
}

}  // namespace
}  // namespace qv::test
