/*
 * Takes the whole client through its start: handshake, start-up call, menu, welcome overlays,
 * stored files and exit. A test first arranges the network, the backend's answers or the files,
 * and then calls start(), because the start itself reads them. A further start() within one test
 * plays the next run, which finds what the run before left in storage. Timing is steered by
 * holding a request and releasing it later, and a lost network returns through networkComesBack().
 * The closing test needs no client and checks how the welcome text is split.
 */
#include "client/objects/QVCookie.h"
#include "client/view/custcomps/ButtonMultiLine.h"
#include "client/view/custcomps/ImagesCache.h"
#include "client/view/welcome/WelcomeOverlays.h"
#include "core/Strings.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char STARTUP[] = "WidgetService.startupData";

class StartUp : public AppTest {
protected:
  // Filters the recorded exchanges by address and keeps their order, so back() is the latest
  // handshake. Nothing is removed here: a test that wants a count for one start has to clear the
  // exchanges before it.
  std::vector<std::string> handshakes() {
    std::vector<std::string> bodies;
    for (const auto& exchange : host.http.exchanges()) {
      if (contains(exchange.request.url, "/gatewaypartner.php?param=0."))
        bodies.emplace_back(asText(exchange.request.body));
    }
    return bodies;
  }

  // Keeps the order of the menu's children, so ElementsAre checks the order of the entries as well
  // as which of them are enabled.
  std::vector<std::string> enabledMenuItems() {
    std::vector<std::string> labels;
    for (const auto* item : user.find<MainView>().menu().children()) {
      if (item->enabled()) labels.push_back(item->name());
    }
    return labels;
  }

  // The flag must change before the event is raised, or the requests the event sets off would
  // still meet a dead network. Settling lets their answers arrive before the test looks. Calling
  // this while the network is already there just raises the event again.
  void networkComesBack() {
    host.http.offline = false;
    host.device.raise(Device::NETWORK_CHANGE);
    user.settle();
  }
};

TEST_F(StartUp, EachHostShakesHandsOnceAndMakesItselfKnown) {
  for (const auto& [kind, id] :
       {std::pair(HostKind::Desktop, "air"), {HostKind::Mobile, "android"}, {HostKind::Web, "widget"}}) {
    // Without this the handshake of the previous host would still be counted, and ElementsAre,
    // which wants exactly one body, would fail on the second pass.
    host.http.exchanges().clear();
    start(kind);
    EXPECT_THAT(handshakes(), ElementsAre(R"(<?xml version="1.0"?><qv-api-request><authorization key="test-key" />)"
                                          R"(<command name="GetLaunchCode"><data></data></command></qv-api-request>)"));
    const auto calls = backend.callsOf(STARTUP);
    // An assertion that stops the test, because the next lines index the first call.
    ASSERT_EQ(calls.size(), 1u) << id;
    EXPECT_EQ(calls[0][0].text(), id);
    EXPECT_EQ(calls[0][1].text(), model().hash.get());
    EXPECT_EQ(screen(), MainView::STATE_LOGIN);
    EXPECT_FALSE(isBusy());
    quit();
  }
}

// Each case gives an answer, its HTTP status and the hash it must leave in the model. The name of
// the root element does not matter and white space is trimmed: " c0de\n" becomes "c0de". An answer
// without a code, even plain words, gives an empty hash, while broken markup or status 503 gives
// "offline".
TEST_F(StartUp, TheHandshakesAnswerDecidesBetweenOnlineAndOffline) {
  const struct {
    const char* answer;
    int status;
    const char* hash;
  } cases[] = {
      {"<other><result><user-code> c0de\n</user-code></result></other>", 200, "c0de"},
      {"<qv-api-response><result/></qv-api-response>", 200, ""},
      {"plain words", 200, ""},
      {"<html><body>Proxy error", 200, "offline"},
      {"<qv-api-response/>", 503, "offline"},
  };
  // Handshakes wait for the test to answer them by hand. The hold stays in force for the last
  // start below, which is left unanswered on purpose.
  host.http.holds = [](const HttpRequest& request) { return contains(request.url, "gatewaypartner"); };
  for (const auto& [answer, status, hash] : cases) {
    start();
    // A second trigger while the first handshake is still open must not send another.
    host.device.raise(Device::ACTIVATE);
    ASSERT_EQ(host.http.pending().size(), 1u) << "one handshake at a time";
    host.http.pending()[0]->answer(answer, status);
    user.settle();
    EXPECT_EQ(model().hash.get(), hash) << answer;
  }

  start();
  user.wait(15'000);
  EXPECT_TRUE(model().isOffline()) << "no answer at all";
}

TEST_F(StartUp, AFirstStartWithoutANetworkRecoversWhenItComes) {
  host.http.offline = true;
  start();
  EXPECT_THAT(enabledMenuItems(), ElementsAre("Support", "Sign In"));
  EXPECT_FALSE(user.sees("Error"));
  EXPECT_FALSE(isBusy());

  networkComesBack();
  EXPECT_THAT(enabledMenuItems(), ElementsAre("Calculator", "Totals", "Bonus", "Support", "Sign In"));

  // A copy of the text, so that the comparison below is with the old code and not with whatever
  // the model holds by then.
  const std::string code = model().hash;
  host.device.raise(Device::ACTIVATE);
  user.settle();
  EXPECT_EQ(model().hash.get(), code) << "while online, later handshakes change nothing";
}

TEST_F(StartUp, ARememberedUserStartsOfflineAndASignOutThereResetsTheSession) {
  startSignedIn();
  host.http.offline = true;
  start();
  EXPECT_THAT(enabledMenuItems(), ElementsAre("Totals", "Support", "Sign Out"));
  EXPECT_FALSE(isBusy());

  // The service can't be reached during this sign-out, so the next handshake has to carry the
  // reset.
  user.click("Sign Out");
  EXPECT_FALSE(hasFile("sd.dat"));
  networkComesBack();
  EXPECT_THAT(handshakes().back(), HasSubstr("<data><force-session-reset /></data>"));
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  // The network is already back, so this merely provokes one more handshake. It must no longer ask
  // for a reset.
  networkComesBack();
  EXPECT_THAT(handshakes().back(), Not(HasSubstr("force-session-reset")));
}

TEST_F(StartUp, OnlyTheSettingsStoreHoldsTheAutoLoginValue) {
  const auto stored = [] { return QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE).text(); };
  start();
  signIn(true);
  for (const char* answer : {"of the sign-in", "of the next start"}) {
    // With an empty value there would be nothing to look for in the file, and the next check would
    // prove nothing.
    ASSERT_NE(stored(), "");
    EXPECT_FALSE(contains(asText(host.files().read("sd.dat").value()), stored())) << answer;
    start();
  }

  const auto value = stored();
  host.http.offline = true;
  start();
  EXPECT_TRUE(model().isLoggedIn());
  EXPECT_EQ(stored(), value) << "an offline start leaves it as it is";

  // Takes away the setting and leaves sd.dat where it is, which separates the two: the file still
  // describes a user, but the value needed to sign in is gone.
  QVCookie::setValueToCookie(QVCookie::AUTO_LOGIN_VALUE, nullptr);
  start();
  EXPECT_FALSE(model().isLoggedIn()) << "the file alone signs nobody in";
  EXPECT_EQ(stored(), "");
}

TEST_F(StartUp, ALateStartUpAnswerDoesNotUndoASignOut) {
  startSignedIn();
  host.http.offline = true;
  start();
  // Held before the network returns, so that the start-up call is sent and still open when the
  // user signs out.
  backend.hold(STARTUP);
  networkComesBack();
  user.click("Sign Out");

  // The late answer claims a login and brings a value of its own. If the client took it over, the
  // checks of the model, the setting and the file would fail.
  backend.reply(STARTUP, json("{'result': true, 'data': {'auth': {'is_login': true, 'auto_login_value': 'old'}}}"));
  backend.release(STARTUP);
  EXPECT_FALSE(model().isLoggedIn());
  EXPECT_TRUE(QVCookie::getValueFromCookie(QVCookie::AUTO_LOGIN_VALUE).isNone());
  EXPECT_FALSE(hasFile("sd.dat"));
  EXPECT_FALSE(user.sees("Error"));
}

TEST_F(StartUp, TheImagesOfOneRunAreThereInTheNext) {
  constexpr char LOGO[] = "https://service.test/logo.svg";
  const Bytes file = toBytes("<svg/>");
  start();
  const auto images = Value::record({{LOGO, Value::bytes(file)}});
  ImagesCache::getInstance().restore(images);
  ImagesCache::getInstance().requestSave();
  // The save is put off, so the next start has to wait for the cache's own delay or it would find
  // no file.
  user.wait(ImagesCache::CACHE_UPDATE_TIMEOUT);
  start();
  ASSERT_TRUE(ImagesCache::getInstance().file(LOGO));
  EXPECT_EQ(*ImagesCache::getInstance().file(LOGO), file);
}

TEST_F(StartUp, OfflineModeIsOfferedAfterAConnectionFailure) {
  start();
  // The network fails after a good start, so it is the sign-in that meets the failure and not the
  // handshake.
  host.http.offline = true;
  signIn();
  user.screenshot("offline-dialog");
  user.click("Offline Mode");
  EXPECT_THAT(enabledMenuItems(), ElementsAre("Support", "Sign In"));

  networkComesBack();
  signIn();
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM);
}

TEST_F(StartUp, CorruptFilesCountAsMissingAndAFailureLeavesGoodOnesAlone) {
  startSignedIn();
  const auto good = host.files().read("sd.dat");
  ASSERT_TRUE(good);
  backend.reply(STARTUP, json("{'result': false}"));
  start();
  EXPECT_EQ(host.files().read("sd.dat"), good);

  host.http.offline = true;
  for (const char* file : {"sd.dat", "lps.dat", "imagesCache.dat"}) {
    // Half of a good sd.dat goes into all three files, so each is cut short and two of them also
    // hold content that was never theirs.
    host.files().write(file, Bytes(good->begin(), good->begin() + good->size() / 2));
  }
  start();
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_FALSE(isBusy());
}

TEST_F(StartUp, APoorStartUpAnswerLeavesNoDeadPanel) {
  for (const char* failure : {"{'result': false}", "{'special_error': {'not_authorized': true}}"}) {
    backend.reply(STARTUP, json(failure));
    start();
    EXPECT_TRUE(user.sees("Service error")) << failure;
    user.click("OK");
    EXPECT_FALSE(user.sees("Service error"));
    EXPECT_TRUE(user.sees("Sign-up is free!"));
  }

  backend.reply(STARTUP, json("{'result': true, 'data': {'auth': {'is_login': 0}}}"));
  start();
  EXPECT_TRUE(user.sees("Sign-up is free!")) << "no partner data";
}

TEST_F(StartUp, TheBusyOverlayCoversTheWait) {
  backend.hold(STARTUP);
  start();
  EXPECT_TRUE(user.sees("Loading..."));
  user.screenshot("loading");
  backend.release(STARTUP);
  EXPECT_FALSE(user.sees("Loading..."));
}

TEST_F(StartUp, TheWelcomeLiesOverThePartnersMessageAndEachCanBeDismissedForGood) {
  // The welcome is expected below, so nothing the store remembers of an earlier dismissal may
  // remain.
  host.store().clear();
  backend.service.setPartnerMessage("7", "Summer <i>sale</i>",
                                    "<script>evil()</script>See <a href='/deals'>our deals</a>");
  start();
  user.screenshot("welcome");
  EXPECT_TRUE(user.sees("Welcome to Quorvane!"));
  user.click(WS_DONT_SHOW);
  user.click(WS_CONTINUE);
  user.screenshot("partner-message");
  user.clickLink("See our deals");
  EXPECT_THAT(host.device.openedAddresses, ElementsAre("https://service.test/deals"));
  user.click(WS_CONTINUE);

  // The message was closed without a tick the first time, so it returns here. Now it is ticked
  // away and stays gone at the start after this one.
  start();
  EXPECT_TRUE(user.sees("Summer sale"));
  user.click(WS_DONT_SHOW);
  user.click(WS_CONTINUE);
  start();
  EXPECT_FALSE(user.sees("Summer sale"));

  // A new id shows up although message 7 was dismissed: a dismissal counts for one message, not
  // for its successors.
  backend.service.setPartnerMessage("8", "Autumn sale", "");
  start();
  EXPECT_TRUE(user.sees("Autumn sale"));
  backend.service.setPartnerMessage("", "", "");
  host.http.offline = true;
  // The client has to notice the loss first. The return of the network then makes it ask again and
  // learn that the message is withdrawn.
  host.device.raise(Device::NETWORK_CHANGE);
  user.settle();
  networkComesBack();
  EXPECT_FALSE(user.sees("Autumn sale")) << "a withdrawn message goes";
}

TEST_F(StartUp, TheBackKeyGoesBackWhileItCanAndThenLeaves) {
  start(HostKind::Mobile);
  // Two forms are opened one after the other, yet a single Back returns to the login state and the
  // next one leaves.
  user.tap(LF_REGISTER_QUESTION);
  user.tap(LF_FORGOT_PWD);
  user.press(Key::Back);
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_FALSE(host.device.exited);
  user.press(Key::Back);
  EXPECT_TRUE(host.device.exited);

  EXPECT_TRUE(host.device.orientationRequests.empty());
  host.device.resize({800, 400});
  EXPECT_THAT(host.device.orientationRequests, ElementsAre("rotatedLeft"));
}

TEST_F(StartUp, TheHeaderMovesAndClosesTheWindow) {
  start();
  user.drag(Point{20, 10}, {30, 0});
  user.click("close");
  EXPECT_EQ(host.device.windowDrags, 1);
  EXPECT_TRUE(host.device.exited);
}

// The pieces are the text before the image, the text beside it up to the end of its paragraph, and
// the rest. In the first line that is "a<p>", "b</p>" and "c</p>". Without a closing </p> nothing
// stands beside the image. Text with no image, or with one that is not closed by "/>", gives three
// empty pieces.
TEST(WelcomeText, IsCutAtItsImage) {
  const auto parts = [](std::string_view text) {
    const auto [before, beside, after] = WelcomeText::split(text);
    return before + "|" + beside + "|" + after;
  };
  EXPECT_EQ(parts("a<p><img src='x'/>b</p>c</p>"), "a<p>|b</p>|c</p>");
  EXPECT_EQ(parts("a<img/>b"), "a||b");
  EXPECT_EQ(parts("a<br/><img>b"), "||");
  EXPECT_EQ(parts("a<br/>"), "||");
}

}  // namespace
}  // namespace qv::test
