/*
 * Runs complete result items, from the service's record to the texts, panels and events a user
 * gets. A test prepares the record and the model, adds an item to the list, opens it and then acts
 * through the simulated user; events of the item are gathered as short texts in one list, so their
 * order and number can be checked together. Bonuses and the sign-in state travel through the
 * shared model, not through the item, so they must reach items that are already open as well as
 * ones added later.
 */
#include "client/messages/MessageStore.h"
#include "client/view/calculator/CalculatorEvents.h"
#include "client/view/calculator/CalculatorExpandableItemsVBox.h"
#include "client/view/calculator/ProgramAwardRenderer.h"
#include "support/ServiceTest.h"

namespace qv::test {
namespace {

using Item = ItemExpandableCalculator;

/// Program 7 has an account and two elite kinds, 3 has no account, and 12, which cannot be tracked, earns only in Flex.
constexpr char FLIGHT[] = R"({
  'resultType': 'flight',
  'ticketData': {'bestLps': [{'lpID': 12}, {'lpID': '7'}], 'segments': [
    {'airlineID': 1, 'flightNumber': '100', 'flightClass': 'Economy'}, {'airlineID': 1, 'flightNumber': '204'}]},
  'flightGroups': [{'airlineName': 'Plain Air', 'segmentIDs': [0, 9, 1], 'awards': {
    '_1': [{'lpID': 3, 'totalAwardWithBonuses': {'mfs': 400}}, {'lpID': 99},
           {'lpID': 7, 'totalAwardWithBonuses': {'mfs': 250, 'eqm': 1000, 'eqs': 2}}],
    '_2': [{'lpID': 12, 'totalAwardWithBonuses': {'mfs': 600, 'eqs': 3}}, {'lpID': 3}]}}],
  'dictionary': {
    'airlines': {'_1': {'airlineName': 'Fjord Air', 'airlineCode': 'XY', 'ticketClasses': {'defaults': {'economy': 1},
      'economy': {'_1': {'airlineclassName': 'Saver'}, '_2': {'airlineclassName': 'Flex'}}}}},
    'lps': {
      '_7': {'lpName': 'Seven', 'lpEQList': ['eqm', 'eqs'], 'milestones': [null, {'msName': 'Hop', 'msMiles': 2000}],
             'memberClasses': {'_1': {'mcName': 'Gold', 'mcEQM': 25000, 'mcEQS': 30}},
             'userData': {'total': 900, 'eqm': 12345, 'eqs': null, 'login': 'M-7', 'lpExpDate': '2001-01-01'}},
      '_3': {'lpName': 'Three', 'lpType': 'points', 'userData': {}},
      '_12': {'lpName': 'Twelve', 'lpHasScraper': 0, 'lpEQList': ['eqs']}}}})";

class ResultItemTest : public ServiceTest {
protected:
  // These pictures and messages are static, so they are set before an item is built from them.
  ResultItemTest() {
    list.setScrolling(ui::Scrolling::Vertical);
    QuorvaneModelLocator::PreOpenedImage = stage().styleSheet().picture("PreOpenedLayer");
    MessageStore::LPV_NOT_PROVIDED = "Not provided";
  }

  Item& add(ResultItemData data) {
    auto& item = list.add<Item>();
    item.setDataProvider(std::move(data));
    // The listeners are attached after the data is set, so what is heard comes from later actions
    // and not from the setup.
    item.on(ProgramChangedEvent::PROGRAM_CHANGED,
            [this](const ProgramChangedEvent& event) { heard.push_back(event.ticketId + " " + event.programId); });
    item.on(AddProgramEvent::ADD_PROGRAM, [this](const AddProgramEvent& event) { heard.push_back(event.programId); });
    item.on(ShowLoginFormEvent::SHOW_LOGIN_FORM, [this] { heard.emplace_back("login"); });
    item.on(CalculatorItemEvent::ITEM_PREOPENED_CLICK, [this] { heard.emplace_back("opened"); });
    user.settle();
    return item;
  }
  Item& addFlight(std::size_t group = 0) {
    // Built from the record as it is now; a test that alters the record has to do so before this
    // call.
    return add(ResultItemData::forFlight(result, FlightGroup{result.flightGroups().at(group)}, true));
  }
  Item& open(Item& item) {
    item.expand();
    user.settle();
    return item;
  }
  // Signs in first, then takes over the stored offers that the request has put into the model. It
  // replaces the fixture's own record, so items have to be added afterwards.
  void loadStored(const char* id) {
    signIn();
    ask(QuorvaneEvent::GET_OFFERS, OffersRequest{id, "1"});
    result = model.resultData;
  }

  /// Selects a bonus while `program` is the result screen's.
  void selectBonus(const char* program, const char* type, const char* award, double value) {
    // The record below names no program, so the model's selection decides whose bonus it is and
    // must be set before the event goes out.
    model.selectedLPId = program;
    QuorvaneEvent(QuorvaneEvent::BONUS_SELECTED, BonusRecord{.type = type, .award = award, .value = value}).dispatch();
  }
  // Works while an award panel is open, as the class list is part of it.
  void chooseClass(const char* name) {
    user.click("awardCombo");
    user.click(name);
  }
  // The labels in the order of the rows; an empty text stands for a program that earns nothing in
  // the chosen class.
  std::vector<std::string> rowValues() {
    std::vector<std::string> values;
    for (auto* row : user.all<AwardViewItem>()) values.push_back(row->label.text());
    return values;
  }
  ProgramAwardRenderer& body() { return user.find<ProgramAwardRenderer>(); }

  ResultData result{json(FLIGHT)};
  CalculatorExpandableItemsVBox& list =
      show<CalculatorExpandableItemsVBox>({.style = "workAreaBack", .width = 293, .height = ui::FILL});
};

using testing::ElementsAre;

TEST_F(ResultItemTest, ATeaserOpensByItsPictureItsHeaderOrAKey) {
  list.setNeedIgnoreEvents(true);
  const std::function<void()> ways[] = {[this] { user.click("preOpenedImage"); }, [this] { user.click("Fjord Air"); },
                                        [this] {
                                          user.find("preOpenedImage").setFocus();
                                          user.press("Return");
                                        }};
  for (const auto& openIt : ways) {
    // The previous round's item has to go, or the lookups by name could find it instead of the new
    // one.
    list.removeAllChildren();
    heard.clear();
    Item& item = addFlight();
    EXPECT_EQ(item.state(), Item::STATE_PREOPENED);
    EXPECT_EQ(item.height(), 170);
    EXPECT_FALSE(body().isUsable());

    openIt();
    EXPECT_EQ(item.state(), Item::STATE_EXPANDED);
    EXPECT_THAT(heard, ElementsAre("opened"));
    EXPECT_TRUE(user.sees("SEGS"));
    // While the list ignores events, opening a teaser does not make it the list's selected item.
    EXPECT_EQ(list.selectedItem(), nullptr);
  }
}

// Program 12 leads the list of best programs but has no award in the booked class, Economy, which
// the airline's defaults map to class 1. The choice therefore falls on 7. Its totals are 900 + 250
// = 1,150 and 12,345 + 1,000 = 13,345.
TEST_F(ResultItemTest, ShowsTheBestProgramThatEarnsInTheBookedClass) {
  Item& item = open(addFlight());
  EXPECT_EQ(item.getSelectedLPOffer(), (SelectedOffer{.lpId = "_7", .ticketId = "_1", .airlineId = "_1"}));
  for (const char* text : {"XY100, XY204", "+250 mi", "1,150", "(900 account + 250 trip)", "M-7", "13,345"}) {
    EXPECT_TRUE(user.sees(text));
  }
  EXPECT_EQ(user.find<ItemHeader>().toolTip(), "Fjord Air flight no: XY100, XY204");
  EXPECT_EQ(user.find("2001-01-01").styleName(), "resultExpiryNear");
  EXPECT_FALSE(user.sees("Member Class:"));
}

TEST_F(ResultItemTest, AnAirlineThatTheDictionaryLacksHasNoAwardsAndLoadsNoLogo) {
  QuorvaneModelLocator::BrokenImage = stage().styleSheet().picture("BrokenImage");
  // Without the airline's entry there is neither a code nor a list of classes: the name comes from
  // the flight group, the numbers stand without "XY", and no award can be assigned.
  result.dictionary()["airlines"].erase("_1");
  Item& item = open(addFlight());
  // Twice the delay, so a logo that was wrongly requested would have replaced the picture by now.
  user.wait(2 * SmartImage::LOAD_DELAY);
  for (const char* text : {"Plain Air", "100, 204", "No Awards"}) EXPECT_TRUE(user.sees(text));
  EXPECT_FALSE(item.getSelectedLPOffer().hasProgram());
  EXPECT_EQ(user.find<SmartImage>().source(), "");
  EXPECT_EQ(user.find<SmartImage>().picture(), stage().styleSheet().picture("BrokenImage"));
  EXPECT_EQ(ResultPartner(json("{'airlineLogo': 'none'}"), PartnerKind::Airline).logo(), "");
  // A bonus that arrives while the item has no program must leave it standing.
  selectBonus("_7", "Hotel", "elite", 1);
  user.screenshot("results-no-awards");
}

TEST_F(ResultItemTest, ThePanelSwitchesToAProgramThatOnlyAnotherClassLists) {
  Item& item = open(addFlight());
  const double closed = item.height();
  user.click("selectProgram");
  EXPECT_GT(item.height(), closed + 200);
  // Program 99 is in the award list but not in the dictionary, so it gets no row.
  EXPECT_THAT(rowValues(), ElementsAre("400 pts", "250 mi"));

  chooseClass("Flex");
  EXPECT_THAT(rowValues(), ElementsAre("600 mi", ""));
  user.click("Twelve");
  user.click("x");
  // Changing the class, picking the program and closing the panel add up to one event, with the
  // class before the program.
  EXPECT_THAT(heard, ElementsAre("_2 _12"));
  EXPECT_EQ(item.getSelectedLPOffer().lpId, "_12");
  for (const char* text : {"+600 mi", "Not supported", "Not provided"}) EXPECT_TRUE(user.sees(text));
  EXPECT_FALSE(user.sees("track miles/pts"));
  EXPECT_LT(item.height(), closed);

  // The elite panel has followed, and leads back.
  user.click("selectEliteProgram");
  // Both panels share one selection, so a program picked in the first is already marked in the
  // second, and the way back works from there too.
  EXPECT_EQ(user.find<ItemGraph>().getSelectedProgramId(), "_12");
  EXPECT_THAT(rowValues(), ElementsAre("3 seg", ""));
  chooseClass("Saver");
  user.click("Seven");
  user.click("x");
  EXPECT_EQ(item.height(), closed);
  user.click("selectProgram");
  EXPECT_EQ(user.find<ItemGraph>().getSelectedProgramId(), "_7");
}

// The balances belong to the account and stay, while the trip drops to 0 and the selected bonus of
// 50 is not added to it. The event carries the class with an empty program.
TEST_F(ResultItemTest, AClassThatLacksTheProgramLeavesNothingEarned) {
  Item& item = open(addFlight());
  selectBonus("_7", "Hotel", "redeemable", 50);
  user.click("selectProgram");
  chooseClass("Flex");
  user.click("x");
  EXPECT_THAT(heard, ElementsAre("_2 "));
  EXPECT_FALSE(item.getSelectedLPOffer().hasProgram());
  for (const char* text : {"Not earned in Flex", "(900 account + 0 trip)", "(12,345 account + 0 trip)"}) {
    EXPECT_TRUE(user.sees(text));
  }
}

// A bonus counts for the program it was selected under: 250 + 50 = 300 for program 7 and 400 + 70
// = 470 for program 3. Elite bonuses go to the miles block, 1,000 + 500 = 1,500, and leave the
// redeemable totals alone.
TEST_F(ResultItemTest, CountsTheBonusesOfItsOwnProgramOnlyAndOnlyWhileTheyAreSelected) {
  open(addFlight());
  user.click("selectProgram");
  selectBonus("_3", "Airline", "elite", 9);
  selectBonus("_7", "Hotel", "redeemable", 50);
  selectBonus("_7", "Credit Card", "elite", 500);
  selectBonus("_3", "Car Rental", "redeemable", 70);
  EXPECT_TRUE(user.sees("(900 account + 300 trip)"));
  EXPECT_EQ(body().genGraph().extraValue(), 300);
  EXPECT_EQ(body().triGraph().blocks[0]->graph.extraValue(), 1500);
  EXPECT_THAT(rowValues(), ElementsAre("470 pts", "300 mi"));

  // Of another kind and another program than the last selection.
  QuorvaneEvent(QuorvaneEvent::BONUS_UNSELECTED, BonusRecord{.type = "Credit Card"}).dispatch();
  EXPECT_EQ(body().triGraph().blocks[0]->graph.extraValue(), 1000);
  // Moves the model's selection on to other programs, so that removing the hotel bonus has to find
  // it by its type and not under the current program.
  selectBonus("_3", "Airline", "elite", 9);
  selectBonus("_12", "Airline", "elite", 9);
  QuorvaneEvent(QuorvaneEvent::BONUS_UNSELECTED, BonusRecord{.type = "Hotel"}).dispatch();
  EXPECT_EQ(body().genGraph().extraValue(), 250);
  EXPECT_THAT(rowValues(), ElementsAre("470 pts", "250 mi"));

  // A change of the sign-in state drops the selected bonuses, and the open panel has to fall back
  // to the plain awards by itself.
  model.loginStatus = ConfigConstants::LOGIN_STATUS_LOGGED_IN;
  EXPECT_TRUE(model.bonusesByType.empty());
  EXPECT_THAT(rowValues(), ElementsAre("400 pts", "250 mi"));
}

TEST_F(ResultItemTest, TheTrackLinkLeadsToSignInOrToTheProgram) {
  // Without a list of best programs, the first award of the booked class decides, which is program
  // 3. It has no account, so the link is shown.
  result.ticketData().erase("bestLps");
  open(addFlight());
  // The same link asks for a sign-in first and, once signed in, names the program to add, here
  // without the underscore.
  for (const int status : {ConfigConstants::LOGIN_STATUS_LOGGED_OUT, ConfigConstants::LOGIN_STATUS_LOGGED_IN}) {
    model.loginStatus = status;
    user.click("track miles/pts");
  }
  EXPECT_THAT(heard, ElementsAre("login", "3"));
}

TEST_F(ResultItemTest, AStoredFlightKeepsOneItemOpen) {
  loadStored(demo::STORED_FLIGHT_ID);
  list.setNeedIgnoreEvents(true);
  Item& first = addFlight(0);
  Item& second = addFlight(1);
  // Gives the logos time to pass their delay and load before the picture is taken.
  user.wait(2 * SmartImage::LOAD_DELAY);
  user.screenshot("results-teasers");

  list.setNeedIgnoreEvents(false);
  // The second item is opened first, so that opening the other has something to collapse.
  open(second);
  open(first);
  user.wait(1000);
  EXPECT_TRUE(user.sees("Member No:"));
  EXPECT_EQ(second.state(), Item::STATE_COLLAPSED);
  EXPECT_EQ(list.selectedItem(), &first);
  user.screenshot("results-flight");
  user.click("selectProgram");
  user.hover(user.all<GraphRow>().front()->globalExtraPoint());
  user.screenshot("results-award-panel");
  user.click("x");
  user.click("selectEliteProgram");
  user.screenshot("results-elite-panel");
}

// The stay's 2,500 and the bonus of 1,000 make 3,500. Unlike a flight's total, this leaves out the
// 900 in the account, which is named separately and drawn as the base of the bar.
TEST_F(ResultItemTest, AHotelsTotalIsTheStayWithItsBonusesAndWithoutTheBalance) {
  model.calculatorMode = ConfigConstants::HOTELS_MODE;
  result.record.set("awards", json("[{'lpID': 7, 'totalAwardWithBonuses': {'mfs': 2500}}]"));
  open(add(ResultItemData::forHotel(result, "_1")));
  selectBonus("_7", "Car Rental", "redeemable", 1000);
  EXPECT_EQ(user.all<EliteBlock>().front()->txtUV.text(), "3,500");
  EXPECT_TRUE(user.sees("on top of 900 in your account"));
  EXPECT_EQ(body().genGraph().baseValue(), 900);
  EXPECT_EQ(body().genGraph().extraValue(), 3500);
}

TEST_F(ResultItemTest, AStoredHotelHasOneRoomTypeAndKeepsTheSelectedBonuses) {
  loadStored(demo::STORED_HOTEL_ID);
  model.calculatorMode = ConfigConstants::HOTELS_MODE;
  const auto awards = viewsOf<ProgramAward>(result.awards());
  const ResultDictionary dictionary(result);
  const std::string hotel = dictionary.partnerKeys(PartnerKind::Hotel).at(0);
  // Selected before the item exists, so the item has to pick it up from the model when it is
  // built.
  selectBonus(awards[0].programKey().c_str(), "Car Rental", "redeemable", 1000);
  Item& item = open(add(ResultItemData::forHotel(result, hotel)));
  EXPECT_EQ(item.getSelectedLPOffer(), (SelectedOffer{.lpId = awards[0].programKey(), .hotelID = hotel}));
  EXPECT_EQ(body().genGraph().extraValue(), awards[0].earned("mfs").number() + 1000);
  user.wait(2 * SmartImage::LOAD_DELAY);
  user.screenshot("results-hotel");

  user.click("selectProgram");
  EXPECT_TRUE(user.sees("Room Type"));
  // With a single room type there is nothing to choose, so the list is shown but disabled.
  EXPECT_FALSE(user.find("awardCombo").enabled());
  user.click(dictionary.program(awards[1].programKey()).name());
  user.screenshot("results-hotel-panel");
  user.click("x");
  EXPECT_THAT(heard, ElementsAre("0 " + awards[1].programKey()));
  // The bonus of 1,000 stays with the first program, so the second shows its plain award. The
  // stored record needs two awards at least for this.
  EXPECT_EQ(body().genGraph().extraValue(), awards[1].earned("mfs").number());
}

}  // namespace
}  // namespace qv::test
