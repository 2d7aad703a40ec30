/*
 * Runs the client as a widget in a web page and checks what the page can influence: the first
 * screen, a stored calculation, a reminder code, the fading and the skin. Tests set the page's
 * answers and the start options first and call start() afterwards, since the client asks for them
 * while it loads. Events from the page are sent through host.page, and held HTTP requests are
 * answered by hand. The last test checks the range of the transparency option without starting a
 * client.
 */
#include "client/view/StartOptions.h"
#include "client/view/custcomps/FormItem.h"
#include "core/Strings.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

class HostPage : public AppTest {
protected:
  double opacity() { return user.find("mainContainer").alpha(); }

  /// The page names one skin when it is first asked, and another after that.
  void startWithSecondSkin(const std::string& skin) {
    // The counter lives in the mutable lambda: the first question is answered with "red", later
    // ones with the given skin.
    host.page.functions["getStartOptions"] = [skin, asked = 0](const List&) mutable {
      return Value::record({{"style", Value::record({{"skin", asked++ == 0 ? "red" : skin}})}});
    };
    // Style requests stay pending, so a test can look at their address and decide on the answer.
    host.http.holds = [](const HttpRequest& request) { return contains(request.url, "_style"); };
    start(HostKind::Web);
  }
};

TEST_F(HostPage, TheStartStateChoosesTheFirstScreen) {
  // The state is compared as text: "0" and "01" both lead a visitor to the sign-in screen but
  // select different menu items. Once signed in, the same option leads to the screens of a member.
  const struct {
    bool signedIn;
    const char* state;
    MainView::State screen;
    const char* item;
  } cases[] = {
      {false, "0", MainView::STATE_LOGIN, "Totals"},
      {false, "01", MainView::STATE_LOGIN, "Sign In"},
      {false, "02", MainView::STATE_PASS_REMINDER, "Sign In"},
      {true, "3", MainView::STATE_LPROGRAM, "Totals"},
      {true, "1", MainView::STATE_CALCULATOR_SEARCH, "Calculator"},
      {true, "2", MainView::STATE_LPROGRAM_BEST, "Bonus"},
  };
  for (const auto& each : cases) {
    setStartOptions(std::string("{'auth': 'from-page', 'style': {'state': '") + each.state + "'}}");
    each.signedIn ? startSignedIn(HostKind::Web) : start(HostKind::Web);
    EXPECT_EQ(screen(), each.screen) << each.state;
    EXPECT_EQ(selectedMenuItem(), each.item) << each.state;
    EXPECT_EQ(model().hash.get(), "from-page");
    EXPECT_FALSE(isBusy());
  }
}

TEST_F(HostPage, AStoredCalculationIsAskedForOnceAndReachesAVisitor) {
  // A request ID among the extra data opens the stored result directly, on STATE_CALCULATOR and
  // not on the search screen, and needs no sign-in. An unknown ID ends in a message and must not
  // leave the client busy.
  setStartOptions("{'style': {'state': '1'}, 'extraData': {'requestId': 1001}}");
  start(HostKind::Web);
  EXPECT_EQ(backend.callsOf("WidgetService.getOffers").size(), 1u);
  EXPECT_FALSE(model().isLoggedIn());
  EXPECT_EQ(screen(), MainView::STATE_CALCULATOR);
  EXPECT_FALSE(isBusy());

  setStartOptions("{'style': {'state': '1'}, 'extraData': {'requestId': 'unknown'}}");
  start(HostKind::Web);
  EXPECT_TRUE(user.sees("Can't get offers from server: "));
  EXPECT_FALSE(isBusy());
}

TEST_F(HostPage, AReminderCodeKeepsItsScreenAndSkipsTheStartOptions) {
  host.settings.serviceUrl = "https://quorvane.test";
  host.page.returns("getAndDeleteCookieRem", "c0de");
  setStartOptions("{'style': {'transparent': 'yes'}}");
  start(HostKind::Web);
  EXPECT_EQ(user.find<FormItem>("txtReminderCode").text(), "c0de");
  // The options ask for "yes", which would make the widget faint; the value 1 shows that they were
  // passed over because of the code.
  EXPECT_EQ(model().transparent, 1);
  // The code is already filled in, so the keyboard waits in the address field, the next one the
  // user needs.
  user.type("me@");
  EXPECT_EQ(user.find<FormItem>("reminderEmail").text(), "me@");

  user.click("Back");
  signIn();
  user.click("Sign Out");
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_EQ(host.page.callsOf("signoutEvent").size(), 1u);
}

TEST_F(HostPage, SigningInOverAnotherUserStartsAfresh) {
  host.settings.serviceUrl = "https://quorvane.test";
  host.page.returns("getAndDeleteCookieRem", "c0de");
  startSignedIn(HostKind::Web);
  // A profile left over from the earlier user. Signing in again has to drop it, or the new user
  // would see someone else's data.
  model().userProfile = std::make_shared<const UserProfile>(UserProfile{.account = "last@example.com"});
  user.click("Back");
  signIn();
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM);
  EXPECT_EQ(model().userProfile.get(), nullptr);
  EXPECT_FALSE(isBusy());
}

TEST_F(HostPage, AVisitorIsSignedOutUnlessTheSiteIsACompanys) {
  start(HostKind::Web);
  signIn();
  host.device.raise(Device::NETWORK_CHANGE);
  // The connection is already gone when the client settles after the first change. The session
  // expires in the meantime, and the second change brings the client back to a service that no
  // longer knows it.
  host.http.offline = true;
  user.settle();
  backend.service.expireSessions();
  host.http.offline = false;
  host.device.raise(Device::NETWORK_CHANGE);
  user.settle();
  EXPECT_FALSE(model().isLoggedIn()) << "the earlier sign-in does not outlive its session";

  // For a website of this type the client is signed in right after the start, with no signIn()
  // here.
  backend.service.setWebsiteType("type1");
  setStartOptions("{'style': {'state': '1'}}");
  start(HostKind::Web);
  EXPECT_TRUE(model().isLoggedIn());
}

TEST_F(HostPage, TheWidgetFadesWhileThePointerIsAway) {
  user.patient = false;
  setStartOptions("{'style': {'transparent': '0.4'}}");
  start(HostKind::Web);
  host.page.send("sendFromJS", "mouseout");
  // After 4 seconds the widget is still fully visible; 10.5 seconds after the pointer left it has
  // reached the 0.4 from the options. The borders don't fade with it.
  user.wait(4000);
  EXPECT_EQ(opacity(), 1) << "not while it has only just loaded";
  user.wait(6500);
  EXPECT_EQ(opacity(), 0.4);
  EXPECT_EQ(user.find("borders").alpha(), 1);

  host.page.send("sendFromJS", "mousemove");
  EXPECT_EQ(opacity(), 1);
  host.page.send("sendFromJS", "mouseout");
  user.wait(1000);
  // Halfway from 1 to 0.4 is 0.7, so one second is about half of the fade. The tolerance allows
  // for the steps of the animation.
  EXPECT_NEAR(opacity(), 0.7, 0.05);
  host.page.send("sendFromJS", "mouseover");
  user.wait(2000);
  // The pointer's return stops a fade in progress, and the time that passes afterwards doesn't
  // resume it.
  EXPECT_EQ(opacity(), 1);
}

TEST_F(HostPage, MissingMessagesEndTheWaitWithAnAlert) {
  // Only the messages are held back. The 404 must end the start with an alert and not leave the
  // client waiting.
  host.http.holds = [](const HttpRequest& request) { return request.url.ends_with("/messages.xml"); };
  start(HostKind::Web);
  host.http.pending().at(0)->answer("Not found", 404);
  EXPECT_TRUE(user.sees("Initialization Error"));
  EXPECT_FALSE(isBusy());
}

TEST_F(HostPage, AnotherSkinIsLoadedAsData) {
  startWithSecondSkin("green");
  EXPECT_EQ(host.http.pending().at(0)->request.url, "https://service.test/styles/green_style.json");
  // The style file is JSON keyed by selector. Its colours reach both the shared link colour and
  // the style of a component already on the screen.
  host.http.pending()[0]->answer(R"({".linkLabel": {"color": "#00AA00"}, ".workAreaHeaderLbl": {"color": "#005500"}})");
  EXPECT_EQ(QuorvaneModelLocator::LinkColor.get(), 0x00AA00u);
  EXPECT_EQ(user.find("Sign In / Sign Up").style().text.color, 0x005500u);

  // The skin's name becomes part of an address, so one that would lead out of the styles folder is
  // replaced with blue. An answer that isn't JSON is reported and not run.
  startWithSecondSkin("../../admin?");
  EXPECT_EQ(host.http.pending().at(0)->request.url, "https://service.test/styles/blue_style.json");
  host.http.pending()[0]->answer("alert(1)");
  EXPECT_TRUE(user.sees("Can't load styles for quorvane"));
}

TEST(StartOptions, TransparencyStaysWithinItsRange) {
  // Numbers are kept between 0.15 and 1: "-3" is raised to 0.15 and "1.7" lowered to 1. "yes"
  // stands for the lower limit, while a missing or unreadable option leaves the widget opaque.
  // Text and number count alike.
  const std::pair<Value, double> cases[] = {{"yes", 0.15}, {"no", 1},    {"0.5", 0.5}, {0.5, 0.5}, {"1.7", 1},
                                            {"0", 0.15},   {"-3", 0.15}, {"", 1},      {"abc", 1}, {Value(), 1}};
  for (const auto& [option, opacity] : cases) {
    const StartOptions options{Value::record({{"style", Value::record({{"transparent", option}})}})};
    EXPECT_EQ(options.transparent(), opacity) << option.text();
  }
}

}  // namespace
}  // namespace qv::test
