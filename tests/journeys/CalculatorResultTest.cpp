/*
 * Plays what a user does with a calculator result: opening items, choosing a program, reading the
 * details, mailing them and going on to an account or to the offers. Most steps go through the
 * screen, and the outcome is read from the items' states, the model's selectedLPId and the calls
 * that reached the backend. Held and replaced answers bring about delays and refusals. alterResult
 * puts a changed copy of the result into the model, which makes the views build themselves anew
 * from incomplete data.
 */
#include "CalculatorTest.h"
#include "client/objects/QVCookie.h"
#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/CalculatorMaxBonus.h"
#include "client/view/calculator/DescriptionScreens.h"
#include "client/view/calculator/ItemExpandableCalculator.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using Item = ItemExpandableCalculator;

constexpr char EMAIL[] = "WidgetService.emailMe";

class CalculatorResult : public CalculatorTest {
protected:
  // In the order of the items on the screen, so one comparison covers which is open and how many
  // there are.
  std::vector<int> itemStates() {
    std::vector<int> states;
    for (const auto* item : user.all<Item>()) states.push_back(item->state());
    return states;
  }
  bool showsBonus() { return !user.all<CalculatorMaxBonus>().empty(); }

  /// Shows the present result again, as the service might have sent it.
  void alterResult(const std::function<void(const Value&)>& alter) {
    // Only the clone is changed, so the views see nothing until the whole new result is assigned,
    // as with an answer.
    const Value result = model().resultData->record.clone();
    alter(result);
    model().resultData = ResultData{result};
    user.settle();
  }

  void screenshot(std::string_view name) {
    user.leavePanel();
    user.screenshotWithLogos(name);
  }
};

TEST_F(CalculatorResult, ATravellerComparesProgramsMailsTheDetailsAndAddsAnAccount) {
  openCalculator();
  user.fill("txtFrom", "new y");
  awaitSuggestions();
  user.click("New York, Kennedy (JFK)");
  user.fill("txtTo1", "LHR");
  user.fill("txtTo2", "FCO");
  // The places are in their fields already, so none are passed.
  findTrip({});
  // The legs JFK to LHR and LHR to FCO make two items, and with more than one, none opens by
  // itself.
  EXPECT_EQ(itemStates(), (std::vector{Item::STATE_PREOPENED, Item::STATE_PREOPENED}));
  EXPECT_FALSE(showsBonus());
  screenshot("calculator-teasers");

  user.click(*user.all<Item>()[0]);
  // Opening one item collapses the other, so at most one decides which bonus the strip shows.
  EXPECT_EQ(itemStates(), (std::vector{Item::STATE_EXPANDED, Item::STATE_COLLAPSED}));
  EXPECT_TRUE(showsBonus());
  screenshot("calculator-result");

  user.click("selectProgram");
  choose("awardCombo", "Economy Flex");
  // Kestrio Wingspan stands further down than the panel shows at first.
  user.click("awardArrowDown");
  user.click("awardArrowDown");
  user.click("Kestrio Wingspan");
  user.click("x");
  EXPECT_EQ(model().selectedLPId.get(), "_104");

  user.click("lblDescription");
  EXPECT_TRUE(user.sees("Economy Class; 1 Passenger(s)"));
  // Two flights out and two back.
  EXPECT_EQ(user.find("boxDeparture").childCount(), 2u);
  EXPECT_EQ(user.find("boxReturn").childCount(), 2u);
  screenshot("calculator-flight-details");
  user.click("Click to close");

  user.click("detailsLink");
  EXPECT_TRUE(user.sees(CLV_DETAILS_SENT_MESS.get()));
  // The second argument has an entry for each item. The first one must name the program chosen in
  // the panel, not the one that was preset.
  EXPECT_TRUE(deeplyEqual(backend.callsOf(EMAIL).at(0).at(1).at(0), json("{'lpId': '_104', 'ticketId': '_13'}")));
  EXPECT_THAT(backend.mails.at(0).body, testing::HasSubstr("Kestrio Wingspan"));
  user.click("OK");

  user.click("track miles/pts");
  EXPECT_EQ(screen(), MainView::STATE_ADD_PROGRAM);
  EXPECT_EQ(selectedMenuItem(), "Totals");
  EXPECT_FALSE(user.sees("Back"));
  EXPECT_TRUE(user.sees("Kestrio Wingspan")) << "the program is chosen already";
  user.click("Calculator");
  // The result is still there, so the menu leads to it and not to an empty search form.
  EXPECT_EQ(screen(), MainView::STATE_CALCULATOR);
}

TEST_F(CalculatorResult, AnAccountAddedFromAResultOpensThoughTotalsWasNeverShown) {
  // State 1 without a request id starts at the search form, before the screen of the accounts was
  // ever opened.
  setStartOptions("{'style': {'state': '1'}}");
  startSignedIn(HostKind::Web);
  findTrip({"JFK", "LHR"});
  // Sent by hand, so that the test can name the program: 402 turns up as Ferrant Perks.
  user.find<Item>().dispatchEvent(AddProgramEvent("402"));
  user.fill("txtAccount", "FP1");
  user.click("btnConfirm");
  EXPECT_TRUE(user.sees("Ferrant Perks") && user.sees("Robin  -  FP1") && user.sees("Update"));
  EXPECT_EQ(selectedMenuItem(), "Totals");
  EXPECT_FALSE(isBusy());
  // Back leads from the new account to the list of accounts, which has to be filled by then.
  user.click("Back");
  EXPECT_TRUE(user.sees("Borealine Glow"));
}

TEST_F(CalculatorResult, TheStripFollowsTheOpenItemAndLeadsToTheOffers) {
  openCalculator();
  findTrip({"JFK", "LHR"});
  ASSERT_EQ(itemStates(), std::vector{Item::STATE_EXPANDED}) << "a single item needs no teaser";
  EXPECT_EQ(model().selectedLPId.get(), user.find<Item>().getSelectedLPOffer().lpId);
  EXPECT_EQ(user.find<CalculatorMaxBonus>().bonusType(), "Airline");

  user.click("showPartnersBtn");
  EXPECT_EQ(screen(), MainView::STATE_PARTER_OFFERS_BEST);
  EXPECT_TRUE(user.sees("Aurelian Laurels") && user.sees("Fly from New York to London"));
  user.click("Back");

  // With no item open the strip goes and the selected program becomes -1. Opening the item again
  // must bring the strip back.
  user.find<Item>().collapse();
  EXPECT_FALSE(showsBonus());
  EXPECT_EQ(model().selectedLPId.get(), "-1");
  user.click(user.find<Item>());
  EXPECT_TRUE(showsBonus());

  alterResult([](const Value& result) { result["dictionary"].erase("bonuses"); });
  EXPECT_FALSE(showsBonus()) << "the last result's bonus must not stay";
  EXPECT_EQ(model().selectedLPId.get(), "-1");
}

TEST_F(CalculatorResult, TheLastOfManyItemsScrollsIntoView) {
  openCalculator();
  // Six airports make five legs, and so five items.
  findTrip({"JFK", "LHR", "FCO", "CDG", "AMS", "MAD"});
  const auto items = user.all<Item>();
  ASSERT_EQ(items.size(), 5u);
  user.click(*items[0]);
  user.click(*items[4]);
  user.wait(1000);  // It waits for the other to close.
  // The fifth item alone is open, and the first has gone back to 0.
  EXPECT_EQ(itemStates(), (std::vector{0, 0, 0, 0, 1}));

  const Rect list = user.find("itemsContainer").stageBounds();
  const Rect open = items[4]->stageBounds();
  // Its top meets the top of the list, or the list has come to its end and the bottoms meet.
  EXPECT_TRUE(open.y == list.y || open.bottom() == list.bottom()) << "as far up as it goes";
  screenshot("calculator-many-items");
}

TEST_F(CalculatorResult, OneMailGoesAtATimeWithTheSelectedBonuses) {
  openCalculator();
  findTrip({"JFK", "LHR", "FCO"});
  // Without awards the first item has no program to report, which is why the details begin with an
  // empty record.
  alterResult([](const Value& result) { result["flightGroups"].at(0).erase("awards"); });
  const auto program = user.all<Item>().at(1)->getSelectedLPOffer().lpId;
  // The hotel bonus belongs to the program of the second item and goes into the mail. The car
  // rental bonus names a program that no item has selected, so it stays out.
  model().bonusesByType["Hotel"] = {.id = 603, .partnerId = 11, .lpId = program};
  model().bonusesByType["Car Rental"] = {.id = 702, .lpId = "_999"};

  backend.reply(EMAIL, json("{'result': false}"));
  backend.hold(EMAIL);
  user.click("detailsLink");
  // Comes while the first mail is still under way and must send nothing.
  user.click("detailsLink");
  EXPECT_TRUE(ui::Stage::current().pointer().isBusy());
  backend.release(EMAIL);
  EXPECT_TRUE(user.sees(CLV_DETAILS_SENT_ERR.get()));
  EXPECT_FALSE(ui::Stage::current().pointer().isBusy());

  const auto calls = backend.callsOf(EMAIL);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(deeplyEqual(calls[0][1], json("[{}, {'lpId': '" + program + "', 'ticketId': '_22'}]")));
  EXPECT_TRUE(deeplyEqual(calls[0][2], json("[{'bonusId': 603, 'partnerId': 11}]")));
}

TEST_F(CalculatorResult, ASignOutLeavesNothingOfIt) {
  openCalculator();
  findTrip({"JFK", "LHR"});
  // Tells whether the item was destroyed, where a plain reference would dangle. The label below is
  // used after the sign-out, so it has to outlive it.
  const Weak<Item> item = &user.find<Item>();
  auto& description = user.find<ui::Label>("lblDescription");
  backend.hold(EMAIL);
  user.click("detailsLink");
  user.click("lblDescription");

  QuorvaneEvent(QuorvaneEvent::USER_LOGGED_OUT_STATUS).dispatch();  // As when the session has run out.
  // The mail's answer comes after the session has ended. It must not open a message, and the popup
  // with the details must be gone as well.
  backend.release(EMAIL);
  EXPECT_TRUE(user.all<ModalPopup>().empty());
  EXPECT_FALSE(item);
  EXPECT_EQ(description.text(), "");
  user.click("Calculator");
  // No result is left, so the menu leads to the search form.
  EXPECT_EQ(screen(), MainView::STATE_CALCULATOR_SEARCH);
}

TEST_F(CalculatorResult, AVisitorMustSignInToMailOrToTrack) {
  start();
  user.click("Calculator");
  findTrip({"JFK", "LHR"});
  user.hover("detailsLink");
  user.wait(1000);
  EXPECT_TRUE(user.sees("Available only for signed in users"));
  user.screenshot("calculator-visitor");
  user.click("detailsLink");
  // For a visitor the link only explains itself; the click sends nothing.
  EXPECT_TRUE(backend.callsOf(EMAIL).empty());

  user.click("track miles/pts");
  EXPECT_EQ(screen(), MainView::STATE_LOGIN);
  EXPECT_EQ(selectedMenuItem(), "Sign In");
}

TEST_F(CalculatorResult, APagesStayIsFollowedByAFlight) {
  // This stored request is a hotel stay, not a flight.
  setStartOptions("{'style': {'state': '1'}, 'extraData': {'requestId': 1002}}");
  startSignedIn(HostKind::Web);
  EXPECT_EQ(itemStates(), std::vector{Item::STATE_EXPANDED});
  EXPECT_EQ(QVCookie::getValueFromCookie(QVCookie::BY_TOTAL), Value("Account")) << "the page learns the ranking";
  screenshot("calculator-hotel");

  user.click("Hotels in London");
  EXPECT_TRUE(user.sees("$1,148") && user.sees("; 2 Person(s)") && user.sees("Halcyra Hotels"));
  screenshot("calculator-hotel-details");
  user.press(Key::Escape);
  user.click("detailsLink");
  // A stay has no ticket, so the key is left out altogether.
  EXPECT_FALSE(backend.callsOf(EMAIL).at(0).at(1).at(0).has("ticketId"));
  user.click("OK");

  user.click("Back");
  findTrip({"JFK", "LHR"});
  // The airline's id shows that the item was built from the flight and kept nothing of the stay.
  EXPECT_EQ(user.find<Item>().getSelectedLPOffer().airlineId, "_1");
}

TEST_F(CalculatorResult, WhatPointsAtNothingIsLeftEmpty) {
  openCalculator();
  findTrip({"JFK", "LHR", "FCO"});
  alterResult([](const Value& result) {
    // The ids 99 and -1 match no segment. Together with the null entries and an airline that is
    // not in the dictionary, they must leave gaps on the screen and stop nothing.
    result["flightGroups"].at(0).set("segmentIDs", json("[99, -1]"));
    result["flightGroups"].push(nullptr);
    result["searchData"].set("tripType", "OneWay");
    result["ticketData"].set("price", 12345.5);
    const Value& segments = result["ticketData"]["segments"];
    for (int i = 0; i < 12; ++i) segments.push(json("{'airlineID': 77, 'flightNumber': 'Z9', 'airportFrom': 'AAA'}"));
    segments.push(nullptr);
  });
  for (auto* item : user.all<Item>()) user.click(*item);
  EXPECT_TRUE(user.sees("Flight: $12,345.50 JFK-FCO"));

  user.click("lblDescription");
  // The day is matched by its form alone, two digits and three characters, so the test does not
  // depend on the date.
  EXPECT_THAT(user.find<ui::Label>("taSearchParams").text(), testing::ContainsRegex("^JFK - FCO on [0-9]{2} ...\n"));
  // The two flights back and the twelve that were added; the null entry makes no row.
  EXPECT_EQ(user.find("boxReturn").childCount(), 14u);
  user.scrollTo(*user.all<FlightSegment>().back());
  EXPECT_TRUE(user.sees("Flight Z9") && user.sees("$12,345.50"));
  screenshot("calculator-long-details");
  user.click("Click to close");

  // Without ticket data there is nothing to list, and the trip's title must go with the items.
  alterResult([](const Value& result) { result.erase("ticketData"); });
  EXPECT_TRUE(itemStates().empty());
  EXPECT_FALSE(user.sees("JFK"));
}

}  // namespace
}  // namespace qv::test
