/*
 * Drives the client's event controller through its event bus and checks what the model, the
 * cookies, the listeners and the fake backend hold afterwards. Tests raise an event, let
 * outstanding replies arrive with `host.settle()` where a service is involved, and then read the
 * state. The bonus tests share `select`, which sends one bonus as a radio button would. The later
 * tests are about order: replies that arrive after a sign-out, after a second sign-in, or while a
 * visitor's session is being settled.
 */
#include "client/controller/QuorvaneEventController.h"

#include <cmath>

#include "client/controller/QuorvaneEventListener.h"
#include "client/objects/QVCookie.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using E = QuorvaneEvent;
using testing::ElementsAre;

// Starts out selected, so a later false proves that the controller called `setSelected(false)`.
// Being `Trackable` lets the model's pointer to it turn null once the button is destroyed.
struct Radio : Trackable {
  void setSelected(bool value) { selected = value; }
  bool selected = true;
};

class EventControllerTest : public ServiceTest {
protected:
  // `value` doubles as the bonus id, which is why a later check finds 'bonusId' 40 for a bonus of
  // 40. Index 2 and partner 8 are the same for all bonuses sent here.
  void select(const char* type, double value, Radio* radio = nullptr, const char* award = "redeemable") {
    E(E::BONUS_SELECTED,
      BonusRecord{.id = value, .type = type, .award = award, .index = 2, .partnerId = 8, .rb = radio, .value = value})
        .dispatch();
  }

  void startUpAsVisitor() {
    ask(E::GET_STARTUP_DATA);
    bus.raise(E::USER_LOGGED_IN_STATUS);
  }
};

TEST_F(EventControllerTest, CountsThePreloader) {
  // The overlay follows a count that must not drop below zero. If the first hide took it to -1,
  // the show after it would only reach 0 and stay invisible. Two shows need two hides, while a
  // reset drops both at once, and a hide after the reset is again ignored.
  const std::pair<E::Type, bool> steps[] = {
      {E::HIDE_PRELOADER, false}, {E::SHOW_PRELOADER, true}, {E::SHOW_PRELOADER, true}, {E::HIDE_PRELOADER, true},
      {E::HIDE_PRELOADER, false}, {E::SHOW_PRELOADER, true}, {E::SHOW_PRELOADER, true}, {E::RESET_PRELOADER, false},
      {E::HIDE_PRELOADER, false}, {E::SHOW_PRELOADER, true}, {E::HIDE_PRELOADER, false}};
  for (const auto& [type, visible] : steps) {
    bus.raise(type);
    EXPECT_EQ(model.preloaderVisible.get(), visible) << type.name;
  }
}

TEST_F(EventControllerTest, KeepsTheReminderCodeAndClearsTheSettings) {
  E(E::RESTORE_PWD_MODE, "code").dispatch();
  EXPECT_EQ(model.reminderCode.get(), "code");
  QVCookie::setValueToCookie("qv_sw", true);
  bus.raise(E::CLEAR_COOKIES);
  EXPECT_EQ(QVCookie::getValueFromCookie("qv_sw").text(), "");
}

// One bonus per type is held across all programs, so choosing a hotel for program 9 takes it away
// from program 7. The listener notes the redeemable sum of the current program at each notice:
// 500, then 500 + 250 = 750, then 0 for program 9, whose bonus is an "elite" one.
TEST_F(EventControllerTest, KeepsOneBonusOfEachType) {
  std::vector<std::string> notices;
  const auto listener = bus.addEventListener(E::BONUS_SELECTION, [&](E& event) {
    notices.push_back(event.data()["id"].text() + " " + event.data()["selected"].text() + " " +
                      Value(model.getCurrentLPBonus("redeemable")).text());
  });
  Radio first, second;
  E(E::LP_SELECTED, 7).dispatch();
  select("Hotel", 500, &first);
  // Choosing the same button again must neither add its 500 twice nor deselect the button as if it
  // were the previous choice.
  select("Hotel", 500, &first);
  EXPECT_TRUE(first.selected);
  select("Airline", 250);
  // NAN adds nothing to the sum, which stays at 750, yet the selection still sends its notice.
  select("Car Rental", NAN);
  EXPECT_TRUE(model.isBonusSelected("Hotel", 2));

  E(E::LP_SELECTED, 9).dispatch();
  // The hotel bonus still exists but belongs to program 7, so it does not count as selected while
  // program 9 is current.
  EXPECT_FALSE(model.isBonusSelected("Hotel", 2));
  select("Hotel", 40, &second, "elite");
  EXPECT_FALSE(first.selected);
  // Of the 750, the hotel's 500 has moved away and the airline's 250 is left.
  EXPECT_EQ(model.getBonus("7", "redeemable"), 250);
  EXPECT_EQ(model.getCurrentLPBonus("elite"), 40);
  EXPECT_TRUE(deeplyEqual(Value::list(model.getBonusesForLP("9")), json("[{'bonusId': 40, 'partnerId': 8}]")));

  // Repeating a choice must not overwrite what is remembered of the last move: it still names
  // program 7 and "redeemable", not program 9 and "elite".
  select("Hotel", 40, &second, "elite");
  EXPECT_EQ(model.previouslyUpdatedLPId(), "7");
  EXPECT_EQ(model.previouslyUpdatedBonusAward(), "redeemable");

  E(E::BONUS_UNSELECTED, BonusRecord{.type = "Hotel"}).dispatch();
  EXPECT_EQ(model.getCurrentLPBonus("elite"), 0);
  // Unselecting clears the amount but leaves the model pointing at the last hotel button.
  EXPECT_EQ(model.currentRBHotel.get(), &second);
  EXPECT_THAT(notices,
              ElementsAre("7 true 500", "7 true 500", "7 true 750", "7 true 750", "9 true 0", "9 true 0", "9 false 0"));
  bus.raise(E::LP_UNSELECTED);
  EXPECT_EQ(model.selectedLPId.get(), "-1");
}

TEST_F(EventControllerTest, ForgetsARadioButtonThatIsGone) {
  // The temporary button lives until the end of this statement, so it exists during the dispatch
  // and is gone on the next line. The next hotel choice must cope with having no previous button
  // to deselect.
  select("Hotel", 1, std::make_unique<Radio>().get());
  EXPECT_FALSE(model.currentRBHotel.get());
  select("Hotel", 2);
  EXPECT_EQ(model.getCurrentLPBonus("redeemable"), 2);
}

// An alert is removed by identity, not by equal content. Dismissing a clone of the second alert
// tells the service about id 2 but removes nothing; dismissing the real first alert removes it and
// leaves the second.
TEST_F(EventControllerTest, DismissesThatVeryAlertAtOnce) {
  listenTo({E::PROGRAM_WARNING_DISMISSED});
  // The service sends a list in either form, and "no alerts" as an empty list.
  for (const auto& alerts :
       {json("[{'alert_id': 1}, {'alert_id': 2}]"), json("{'0': {'alert_id': 1}, '1': {'alert_id': 2}}")}) {
    // `asRecord()` is null for the plain list, so this marks just the keyed form as an associative
    // array.
    if (auto* record = alerts.asRecord()) record->form = Record::Form::AssociativeArray;
    model.programsAlerts = Value::list();
    E(E::UPDATE_ALERTS_BY_LP_ID, Value::record({{"lpID", 17}, {"alerts", alerts}})).dispatch();
    EXPECT_EQ(model.programsAlerts.get()["_17"], alerts);

    // Taken before the dismissals, because they change the stored list that `alerts` is compared
    // with.
    const List before = alerts.items();
    for (const auto& alert : {before[1].clone(), before[0]}) {
      E(E::DISMISS_PROGRAM_WARNING, Value::record({{"prID", "17"}, {"alert", alert}})).dispatch();
    }
    EXPECT_EQ(model.getAlertsByLPId(17).items(), List{before[1]});
  }
  // Two dismissals for each of the two forms, and the clones are announced too.
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_THAT(backend.callsOf("AlertService.dismissAlert"), ElementsAre(List{2}, List{1}, List{2}, List{1}));
  EXPECT_TRUE(model.getAlertsByLPId(18).isList());
}

TEST_F(EventControllerTest, ASignOutLeavesNothingOfTheUserNotEvenThroughLateAnswers) {
  // `at(0)` needs a loaded program list, so this must not run before GET_USER_LPS has been
  // answered.
  const auto askForEverything = [&] {
    for (const auto& type : {E::GET_USER_LPS, E::GET_ALL_ALERTS, E::GET_PROFILE}) bus.raise(type);
    E(E::GET_USER_LP_INFO, model.lProgramsRecIds->at(0)).dispatch();
    E(E::GET_OFFERS, OffersRequest{demo::STORED_FLIGHT_ID}).dispatch();
  };
  const auto whatIsKnown = [&] {
    return std::vector<bool>{model.lPrograms->size() > 0,        model.lProgramsIds->size() > 0,
                             model.lProgramsRecIds->size() > 0,  model.programsAlerts->size() > 0,
                             model.userProfile.get() != nullptr, model.programToEdit.get() != nullptr,
                             model.programIDToEdit->truthy(),    static_cast<bool>(model.resultData.get()),
                             !model.bonusesByType.empty()};
  };
  signIn();
  ask(E::GET_USER_LPS);
  askForEverything();
  select("Hotel", 500);
  host.settle();
  // Shows that all the flags can become true; without this the checks for false below would prove
  // nothing.
  EXPECT_THAT(whatIsKnown(), testing::Each(true));

  listenTo({E::GET_USER_LPS_RESULT});
  askForEverything();
  bus.raise(E::USER_LOGGED_OUT_STATUS);
  // The sign-out clears at once, while the second round of requests is still unanswered. The same
  // check after `settle()` shows that the late answers put nothing back.
  EXPECT_THAT(whatIsKnown(), testing::Each(false));
  host.settle();
  EXPECT_THAT(whatIsKnown(), testing::Each(false));
  // The program request still ends in exactly one result event, although its data is not kept.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventControllerTest, TheLastUsersCallIsNotRepeatedForTheNextUser) {
  signIn(true);
  // Held before the call is sent, so that its "not authorized" answer stays outstanding across the
  // sign-out and the next sign-in. That refusal must then neither send the first user's deletion
  // again nor sign out the second user.
  backend.hold("UserService.deleteUserLPInfo");
  backend.reply("UserService.deleteUserLPInfo", json("{'special_error': {'not_authorized': true}}"));
  E(E::DELETE_USER_LP_INFO, 1).dispatch();
  bus.raise(E::USER_LOGGED_OUT_STATUS);
  signIn(true);
  backend.release("UserService.deleteUserLPInfo");
  host.settle();
  EXPECT_EQ(backend.callsOf("UserService.deleteUserLPInfo").size(), 1u);
  EXPECT_TRUE(model.isLoggedIn());
}

TEST_F(EventControllerTest, WhatAPageAsksForAtStartReachesAVisitor) {
  RequestResult search;
  const auto listener =
      bus.addEventListener(E::SEARCH_PARTNER_OFFERS_BY_ID_RESULT, [&](E& event) { search = event.result(); });
  startUpAsVisitor();
  E(E::GET_OFFERS, OffersRequest{demo::STORED_FLIGHT_ID}).dispatch();
  E(E::SEARCH_PARTNER_OFFERS_BY_ID, demo::STORED_SEARCH_ID).dispatch();
  // Raised while both requests are outstanding. Unlike the sign-out of a signed-in user, this must
  // not drop their answers.
  bus.raise(E::USER_LOGGED_OUT_STATUS);
  host.settle();
  EXPECT_TRUE(search.isSuccessfull);

  ask(E::GET_PROFILE);  // Refused, so the visitor is signed out once more.
  EXPECT_TRUE(model.resultData.get());
}

// Relies on the fixture having created one instance of each class, since it is the second
// constructor call that throws.
TEST_F(EventControllerTest, TheSingleInstancesRefuseASecond) {
  using testing::ThrowsMessage;
  EXPECT_THAT([] { QuorvaneModelLocator(); }, ThrowsMessage<std::logic_error>("Only one instance of class enabled"));
  EXPECT_THAT([] { QuorvaneEventListener(); }, ThrowsMessage<std::logic_error>("Only one listener class is allowed"));
  EXPECT_THAT([] { MobileEventsController(); },
              ThrowsMessage<std::logic_error>("Only one event controller class enabled"));
}

}  // namespace
}  // namespace qv::test
