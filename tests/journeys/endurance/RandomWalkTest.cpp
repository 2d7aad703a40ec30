// A restless user in front of an unreliable network. $QUORVANE_SEED is the seed of the first walk.

#include <deque>
#include <map>
#include <random>
#include <set>

#include "Errands.h"
#include "Mishaps.h"
#include "Trail.h"
#include "client/objects/QVCookie.h"
#include "client/view/calculator/AdvancedSettingsScreen.h"
#include "client/view/calculator/CalculatorSearchView.h"
#include "client/view/calculator/CalculatorView.h"
#include "client/view/calculator/DescriptionScreens.h"
#include "client/view/calculator/award/AwardContainer.h"
#include "client/view/custcomps/AlertScreen.h"
#include "client/view/donation/DonationForm.h"
#include "client/view/login/LoginView.h"
#include "client/view/login/PasswordReminderView.h"
#include "client/view/lprogram/AddProgramView.h"
#include "client/view/lprogram/EditProgramView.h"
#include "client/view/lprogram/LProgramBestView.h"
#include "client/view/lprogram/LProgramView.h"
#include "client/view/lprogram/PartnerOffersBestView.h"
#include "client/view/lprogram/PartnerOffersSearchView.h"
#include "client/view/lprogram/ProgramExtRenderer.h"
#include "client/view/support/AlertSettings.h"
#include "client/view/support/ChangePasswordRenderer.h"
#include "client/view/support/ChangeProfileRenderer.h"
#include "client/view/support/RemoveAccountRenderer.h"
#include "client/view/support/SupportView.h"
#include "client/view/support/TextRenderers.h"
#include "client/view/welcome/WelcomeOverlays.h"
#include "core/Strings.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

/// A walk takes at least so many steps, and goes on until it has seen every screen.
constexpr int LEAST_STEPS = 500;
// Bounds the search for missed screens. With all of them seen by step 500 the walk ends there;
// with one still missing it goes on, to step 4000 at most, and then fails on what is left.
constexpr int MOST_STEPS = 4000;

using Names = std::set<std::string>;

template <class... Views>
Names namesOf() {
  // The key is the exact type's name, and noteScreens() erases by the same key, so a class derived
  // from a listed view does not count as that view.
  return {typeid(Views).name()...};
}

Names screensOf(HostKind kind) {
  auto screens =
      namesOf<LoginView, PasswordReminderView, PartnerAlert, AlertScreen, LProgramView, ProgramExtRenderer,
              AddProgramView, EditProgramView, CalculatorSearchView, AdvancedSettingsScreen, CalculatorView,
              AwardContainerAirline, FlightDescriptionScreen, LProgramBestView, PartnerOffersBestView,
              PartnerOffersSearchView, SupportView, AlertSettings, ChangeProfileRenderer, ChangePasswordRenderer,
              RemoveAccountRenderer, HelpRenderer, TermsRenderer, CertRenderer, ContactsRenderer, DonationForm>();
  // Only a web page can open a hotel stay.
  screens.merge(kind == HostKind::Web ? namesOf<AwardContainerHotel, HotelDescriptionScreen>()
                                      : namesOf<WelcomeScreen>());
  return screens;
}

// Each step either follows the errand in hand or does something by chance, and check() then judges
// the outcome. The same random_ also decides, inside the network's handlers, how a request is
// answered, so one draw more or less anywhere changes the rest of the walk.
class Walk {
public:
  Walk(HostKind kind, int seed)
      : kind_(kind), random_(seed), trail_("The walk of QUORVANE_SEED=" + std::to_string(seed)) {
    // App's constructor has noted that the welcome screen is to be skipped. Desktop and mobile
    // walks must reach that screen, so the note goes.
    app_.host.store().clear();
    app_.host.http.latency = [this](const HttpRequest&) { return oneIn(2) ? below(slowness_) : 0; };
    // The backend's own handler is copied into the lambda before the assignment replaces it, and
    // so still answers behind answer().
    app_.host.http.handler = [this, serve = app_.host.http.handler](const HttpRequest& request) {
      return answer(request, [&] { return serve(request); });
    };
    // The service never hears of a removal: there would be nobody left to sign in as.
    app_.backend.reply("UserService.deleteProfile", json("{'result': true}"));
  }

  void run() {
    restart(true, nullptr);
    for (int step = 0; step < LEAST_STEPS || (!unseen_.empty() && step < MOST_STEPS); ++step) {
      // From step 500 on, chance plays a smaller part: errands come more often, nothing strays
      // from their plans, and the next takeUpErrand() picks a quick and reliable network, which
      // makes the missed screens easier to reach.
      isCalm_ = step >= LEAST_STEPS;
      user_.patient = !oneIn(4);
      if (plan_.empty()) {
        oneIn(isCalm_ ? 3 : 8) ? takeUpErrand() : stray();
      } else {
        oneIn(12) && !isCalm_ ? stray() : followPlan();
      }
      if (oneIn(2)) user_.wait(below(500));
      check();
      if (testing::Test::HasFailure()) return trail_.note(Screen().describe());
    }
    EXPECT_THAT(unseen_, testing::IsEmpty()) << "screens that were never reached";
  }

private:
  // Chance. The standard distributions differ between libraries, and a seed must not.

  std::size_t below(std::size_t limit) { return random_() % limit; }
  bool oneIn(std::size_t cases) { return below(cases) == 0; }
  template <class T>
  T oneOf(const std::vector<T>& choices) {
    return choices[below(choices.size())];
  }
  // Braces have their parts evaluated from left to right, so x is drawn before y with any compiler
  // and a seed replays alike.
  Point anyPoint() { return {static_cast<double>(below(313)), static_cast<double>(below(532))}; }
  static std::string nameOf(Point point) { return Value(point.x).text() + "," + Value(point.y).text(); }

  // The service

  HttpResponse answer(const HttpRequest& request, const Mishap::Serve& serve) {
    const std::string method = messageOf(request).target;
    static const Names UNREAD{"", "AlertService.dismissAlert", "UserService.saveAdvancedSettings",
                              "WidgetService.bonusRegistration", "WidgetService.updateClickCount"};
    const auto asks = [&](const Errand& errand) { return errand.asks(request); };
    // Keeps the reply sweep complete: a remote call that no errand asks for fails the walk, unless
    // UNREAD excuses it. Requests that are no remote call have an empty name, which is in that
    // list.
    EXPECT_TRUE(UNREAD.contains(method) || std::any_of(errands().begin(), errands().end(), asks))
        << "no errand sweeps the reply of " << method;

    // The request goes through before chance decides whether its answer is spoilt, as when a reply
    // is lost after the work was done. A mishap is handed this same response, so that the request
    // is not served twice.
    const HttpResponse sound = serve();
    const auto damages = oneIn(reliability_) ? damagesOf(envelopeOf(sound), 1000) : std::vector<Mishap>{};
    // Two draws in a row: at a reliability_ of 6, one answer in six is damaged, and one in six of
    // the others, 5 in 36, fails as a whole. Where the envelope offers nothing to damage, the
    // second draw alone decides.
    if (damages.empty() && !oneIn(reliability_)) {
      if (!method.empty()) trail_.note("    " + method + " is answered");
      return sound;
    }
    const Mishap mishap = oneOf(damages.empty() ? failures() : damages);
    trail_.note("    " + (method.empty() ? request.url : method) + " is answered: " + mishap.name);
    return mishap.answer(request, [&] { return sound; });
  }

  void changeNetwork() {
    auto& offline = app_.host.http.offline;
    offline = !offline;
    trail_.note(offline ? "the network goes" : "the network comes back");
    if (!oneIn(4)) app_.host.device.raise(oneIn(2) ? Device::NETWORK_CHANGE : Device::ACTIVATE);
  }

  void restart(bool remembered, const char* startOptions) {
    const char* options =
        startOptions
            ? startOptions
            : oneOf<const char*>({"{}", "{}", "{'style': {'state': '01'}}", "{'style': {'state': '02'}}",
                                  "{'style': {'state': '1'}}", "{'style': {'state': '2', 'transparent': 'yes'}}"});
    trail_.note(std::string("restart ") + (remembered ? "remembered " : "") + options);
    app_.host.device.exited = false;
    app_.setStartOptions(options);
    app_.backend.service.setWebsiteType(kind_ == HostKind::Web && oneIn(4) ? "type1" : "type2");
    app_.backend.service.setPartnerMessage(oneIn(3) ? "7" : "", "News", "<a href='/news'>From our partner</a>");
    // A start keeps the host's storage, where a sign-in value from earlier may remain; revoking it
    // keeps that value from signing the user in.
    if (!remembered) app_.backend.service.revokeAutoLogins();
    remembered ? app_.startSignedIn(kind_) : app_.start(kind_);
  }

  // Errands lead through the forms that chance alone would never fill.

  void takeUpErrand() {
    // Errands are drawn like cards: none returns before the deck is used up. Each goes in at a
    // random place, the end included, which shuffles them with below() alone; the + 1 also spares
    // an empty deck a remainder by zero.
    if (deck_.empty()) {
      for (const Errand& errand : errands()) {
        if (errand.steps.empty() || (errand.startOptions && kind_ != HostKind::Web)) continue;
        deck_.insert(deck_.begin() + below(deck_.size() + 1), &errand);
      }
    }
    const Errand& errand = *deck_.back();
    deck_.pop_back();
    trail_.note(std::string("errand ") + errand.name);
    slowness_ = isCalm_ ? 1 : oneOf<std::size_t>({1, 500, 2000, 6000});
    reliability_ = isCalm_ ? 100 : oneOf<std::size_t>({6, 20, 100});
    plan_.assign(errand.steps.begin(), errand.steps.end());

    if (app_.host.http.offline) changeNetwork();
    const bool needsUser = !(errand.traits & Errand::SignedOut);
    // changeNetwork() may have brought the network back without announcing it. A model that still
    // believes itself offline, with no request pending that could correct it, might stay so
    // throughout the errand, hence the restart.
    const bool isStranded = !app_.model().isNetworkAvailable && app_.host.http.pending().empty();
    if (errand.startOptions || isStranded || needsUser != app_.model().isLoggedIn()) {
      restart(needsUser, errand.startOptions);
    }
  }

  void followPlan() {
    // A copy, because pop_front() destroys the original.
    const Step step = plan_.front();
    plan_.pop_front();
    trail_.note(step.name);
    if (step.take(user_)) {
      // The most telling moment to do something else is while the step's answer is due.
      if (app_.host.http.pending().empty() || !oneIn(4)) return;
      for (auto count = 1 + below(3); count > 0; --count) interrupt();
      return;
    }

    trail_.note("  once more, when the way is clear");
    for (int second = 0; second < 20 && !app_.host.http.pending().empty(); ++second) user_.wait(500);
    user_.patient = true;
    // Counted before the clearing below, which closes alerts and popups that check() would then no
    // longer find.
    noteScreens();
    dismissAlerts(user_);
    // The number is taken once, so the loop ends even if a popup stays open or another appears.
    for (auto popups = user_.all<ModalPopup>().size(); popups > 0; --popups) {
      user_.press(user_.all<AdvancedSettingsScreen>().empty() ? Key::Escape : Key::Enter);
    }
    if (!step.take(user_)) plan_.clear();
  }

  // Chance alone

  void interrupt() {
    // Works out at one in four for the network, one in four (a third of the remaining three
    // quarters) for Back, and one in two for a menu item.
    if (oneIn(4)) return changeNetwork();
    if (oneIn(3)) return press("Back");
    const auto item = oneOf<const char*>({"Calculator", "Totals", "Bonus", "Support", "Sign Out", "Sign In"});
    trail_.note(std::string("turn to ") + item);
    if (const auto point = user_.approach(item)) user_.click(*point);
  }

  void stray() {
    if (app_.host.device.exited) return restart(oneIn(2), nullptr);
    if (oneIn(app_.host.http.offline ? 6 : 25)) return changeNetwork();

    // One roll is compared with rising limits, so each branch gets the gap to the limit before it:
    // 50 in 100 for a click, 10 for Back, 15 for another key, 7 for text, down to 2 for an expired
    // session.
    const std::size_t roll = below(100);
    if (roll < 50) return clickSomething();
    if (roll < 60) return press("Back");
    if (roll < 75) {
      return press(oneOf<const char*>({"Tab", "Tab", "Tab", "Shift+Tab", "Return", "Return", "Space", "Esc", "Up",
                                       "Down", "Home", "End", "PgDown", "Backspace"}));
    }
    if (roll < 82) {
      const auto text = oneOf<const char*>({"l", "new", "JFK", " ", "0", "-1e999", "<b>&", "Zoë ✈", "a@b.co"});
      trail_.note(std::string("type ") + text);
      return user_.type(text);
    }

    const Point at = anyPoint();
    const Point distance = anyPoint() - at;
    if (roll < 88) {
      trail_.note("wheel at " + nameOf(at) + " by " + nameOf(distance));
      user_.wheel(at, distance.y);
    } else if (roll < 93) {
      trail_.note("drag from " + nameOf(at) + " by " + nameOf(distance));
      kind_ == HostKind::Mobile ? user_.swipe(at, distance, 3) : user_.drag(at, distance, 3);
    } else if (roll < 96) {
      trail_.note("double click at " + nameOf(at));
      user_.doubleClick(at);
    } else if (roll < 98) {
      trail_.note("rest at " + nameOf(at));
      user_.hover(at);
      user_.wait(9000);
    } else {
      trail_.note("the session expires");
      app_.backend.service.expireSessions();
    }
  }

  void press(const char* keys) {
    trail_.note(std::string("press ") + keys);
    user_.press(keys);
  }

  /// Of two controls that chance picks, the one that has been clicked less.
  void clickSomething() {
    const Screen screen;
    std::vector<std::pair<std::string, Point>> controls;
    for (const auto& item : screen.items()) {
      const auto point = item.component->focusable() ? screen.openPoint(item) : std::nullopt;
      if (!point) continue;
      std::string name = item.component->name();
      // A nameless control borrows the first text found among the items from its own up to index
      // `end`, so that clicks_ can tell it from others.
      for (auto* part = &item; name.empty() && part < screen.items().data() + item.end; ++part) name = part->text;
      controls.emplace_back(name, *point);
    }
    if (controls.empty()) controls.emplace_back("nothing", anyPoint());

    const auto first = oneOf(controls);
    const auto second = oneOf(controls);
    // Equal counts go to the first pick. Of two controls clicked 5 and 2 times, the one with 2
    // wins, which pulls the walk toward what it has neglected; clicks_ starts a new name at 0.
    const auto& [name, point] = clicks_[second.first] < clicks_[first.first] ? second : first;
    ++clicks_[name];
    trail_.note("click " + name + " at " + nameOf(point));
    kind_ == HostKind::Mobile ? user_.tap(point) : user_.click(point);
  }

  // What must hold after every step

  void noteScreens() {
    const Screen screen;
    for (const auto& item : screen.items()) unseen_.erase(typeid(*item.component).name());
  }

  void check() {
    noteScreens();
    EXPECT_TRUE(isLaidOut());

    const auto awaitsNothing = [this] { return app_.host.http.pending().empty(); };
    // Busy with no request pending may be only a passing state, so it gets a chance to settle.
    // Settling can send new requests, hence the second look at what is pending; the checks below
    // are meant for a client at rest.
    if (looksBusy(app_) && awaitsNothing()) user_.settle();
    if (!awaitsNothing()) return;
    EXPECT_FALSE(looksBusy(app_)) << "though no answer is due";

    const Screen screen;
    const auto isMainView = [](auto& item) { return dynamic_cast<MainView*>(item.component); };
    const auto found = std::find_if(screen.items().begin(), screen.items().end(), isMainView);
    const bool hasTexts = !MessageStore::MV_SIGNOUT->empty();  // A messages file may rightly be without any.
    if (found != screen.items().end() && hasTexts) expectConsistent(*isMainView(*found));
  }

  /// The menu, the screen and the model tell the same story.
  void expectConsistent(MainView& view) {
    using enum MainView::State;
    const auto& model = app_.model();
    const auto state = view.controlState();
    EXPECT_NE(model.loginStatus, ConfigConstants::LOGIN_STATUS_UNKNOWN);
    EXPECT_EQ(view.menu().childNamed(MessageStore::MV_SIGNOUT.get()) != nullptr, model.isLoggedIn());
    if (model.isLoggedIn()) {
      EXPECT_THAT(state, testing::Not(testing::AnyOf(STATE_EMPTY, STATE_LOGIN, STATE_PASS_REMINDER)));
    } else {
      EXPECT_THAT(state,
                  testing::Not(testing::AnyOf(STATE_EMPTY, STATE_LPROGRAM, STATE_ADD_PROGRAM, STATE_EDIT_PROGRAM)));
      EXPECT_EQ(model.lPrograms->size(), 0u) << "accounts without a user";
    }
    EXPECT_TRUE(state != STATE_CALCULATOR || model.resultData.get()) << "a result screen without a result";
  }

  HostKind kind_;
  // The standard fixes this generator's sequence, so a seed gives the same numbers with every
  // library.
  std::mt19937 random_;
  Trail trail_;
  bool isCalm_ = false;            ///< The walk goes on only for the screens that it has missed.
  std::size_t slowness_ = 1;       ///< The longest wait for an answer, in milliseconds.
  std::size_t reliability_ = 100;  ///< One answer in so many fails, and another is damaged.
  Names unseen_ = screensOf(kind_);
  std::vector<const Errand*> deck_;    ///< The errands that are yet to be drawn.
  std::deque<Step> plan_;              ///< What is left of the present one.
  std::map<std::string, int> clicks_;  ///< By the control's name.
  // Declared after everything that its network handlers use, and therefore destroyed first: the
  // trail still stands while the application shuts down.
  App app_;
  User& user_ = app_.user;
};

class RandomWalk : public testing::TestWithParam<int> {};

constexpr std::pair<HostKind, const char*> HOSTS[] = {
    {HostKind::Desktop, "Desktop"}, {HostKind::Mobile, "Mobile"}, {HostKind::Web, "Web"}};

TEST_P(RandomWalk, SeesEveryScreenAndIsNeverLeftWaiting) {
  // The seed also picks the host: 4 % 3 is 1, so seed 4 walks on Mobile.
  Walk(HOSTS[GetParam() % 3].first, GetParam()).run();
}

const int FIRST_SEED = numberInEnvironment("QUORVANE_SEED", 0);

// Three seeds in a row take in all three hosts wherever they start: from 7, they are Mobile7, Web8
// and Desktop9.
INSTANTIATE_TEST_SUITE_P(Seed, RandomWalk, testing::Range(FIRST_SEED, FIRST_SEED + 3 * breadth()),
                         [](const auto& seed) { return HOSTS[seed.param % 3].second + std::to_string(seed.param); });

}  // namespace
}  // namespace qv::test
