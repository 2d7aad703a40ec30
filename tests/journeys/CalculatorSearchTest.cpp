/*
 * Exercises the calculator's search form: the marks at its fields, the sending and repeating of a
 * search, the airport suggestions and the settings for the ranking. The tests fill the form as a
 * user would, then read the marks, the screen or the calls that the backend recorded. Answers that
 * are held back while the user goes on show what a late reply may still change. Settings live in
 * two places, at the service for a signed-in user and in cookies, and the last group checks which
 * of them wins.
 */
#include "CalculatorTest.h"
#include "client/objects/QVCookie.h"
#include "client/view/calculator/RankingSettings.h"
#include "client/view/custcomps/CRadioButton.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/custcomps/SuggestEl.h"

namespace qv::test {
namespace {

using namespace MessageStore;

constexpr char AIRLINES[] = "WidgetService.getAirlinesListWithTC";
constexpr char SUGGEST[] = "WidgetService.suggestAirports";
constexpr char LOAD_SETTINGS[] = "UserService.getAdvancedSettings";
constexpr char SAVE_SETTINGS[] = "UserService.saveAdvancedSettings";

using FlightSearch = CalculatorTest;

TEST_F(FlightSearch, EveryGapIsMarkedAndEnterFindsFromAnyAirport) {
  openCalculator();
  user.screenshot("calculator-search");
  user.click("btnSearch");
  EXPECT_EQ(markOf("txtFrom"), CSV_EMPTY_FROM.get());

  user.fill("txtFrom", "Zü");
  // The last field is filled and those before it are left out, yet the first destination is still
  // required.
  user.fill("txtTo5", "r");
  user.press(Key::Enter);
  // Text that names no airport gets another mark than an empty field.
  EXPECT_EQ(markOf("txtFrom"), CSV_SELECT_FROM_LIST.get());
  EXPECT_EQ(markOf("txtTo1"), CSV_EMPTY_TO.get());
  EXPECT_EQ(markOf("txtTo5"), CSV_SELECT_FROM_LIST.get());
  EXPECT_EQ(markOf("txtAirlineName"), CSV_EMPTY_AIRLINE.get());
  EXPECT_EQ(markOf("txtTicketClassName"), "") << "there is none to choose yet";
  user.screenshot("calculator-search-marks");

  choose("txtAirlineName", "Aurelian Airways");
  // The chosen airline brings its ticket classes, so a class can now be asked for.
  user.click("btnSearch");
  EXPECT_EQ(markOf("txtTicketClassName"), CSV_EMPTY_TICKET_CLASS.get());
  EXPECT_TRUE(backend.callsOf(SEARCH).empty());

  // Neither text was picked from the suggestions. A code is recognised in either case, and also
  // with a name behind it.
  enterTrip({"JFK New York", "Lhr"});
  user.click("One way");
  user.fill("txtTo5", "FCO");
  user.press(Key::Enter);
  ASSERT_EQ(backend.callsOf(SEARCH).size(), 1u);
  // The empty fields between are skipped, so the fifth destination follows the first, and the
  // codes go out in lower case.
  EXPECT_TRUE(deeplyEqual(Value::list(backend.callsOf(SEARCH)[0]), json("[1, 12, 'oneway', ['jfk', 'lhr', 'fco']]")));
  EXPECT_EQ(screen(), MainView::STATE_CALCULATOR);
}

TEST_F(FlightSearch, TheSameTripIsSentAgainOnlyWithNewSettings) {
  openCalculator();
  findTrip({"JFK", "LHR"});
  const auto findAgain = [this](const std::vector<Target>& clicks) {
    // Puts a bonus into the model, so that its absence after the search shows that the selections
    // were cleared. The lambda returns how many searches were sent so far.
    model().bonusesByType["Hotel"] = {};
    user.click("Back");
    for (const auto& target : clicks) user.click(target);
    user.click("btnSearch");
    EXPECT_EQ(screen(), MainView::STATE_CALCULATOR);
    return backend.callsOf(SEARCH).size();
  };

  // Nothing has changed, so the earlier result is shown again and the count stays at 1.
  EXPECT_EQ(findAgain({}), 1u);
  EXPECT_FALSE(model().bonusesByType.empty());
  EXPECT_EQ(findAgain({"One way"}), 2u);
  EXPECT_TRUE(model().bonusesByType.empty()) << "they were chosen for the other trip";
  // Going through the dialog is enough for a new search, even with no setting changed. The next
  // attempt stays at 3 again.
  EXPECT_EQ(findAgain({"Advanced Settings", "Click here to continue"}), 3u);
  EXPECT_EQ(findAgain({}), 3u);
}

TEST_F(FlightSearch, ARefusedSearchIsShownAndForgotten) {
  openCalculator();
  findTrip({"JFK", "LHR"});
  user.click("Back");
  // The second destination is empty, so the third moves up, and both its text and its mark appear
  // in txtTo2.
  user.fill("txtTo3", "XXX");
  // A refused trip is not remembered as found, so the same trip is sent again: call 2, then call
  // 3.
  for (const std::size_t sent : {2, 3}) {
    user.click("btnSearch");
    EXPECT_EQ(backend.callsOf(SEARCH).size(), sent);
    EXPECT_EQ(screen(), MainView::STATE_CALCULATOR_SEARCH);
    EXPECT_EQ(textOf("txtTo2"), "XXX");
    EXPECT_NE(markOf("txtTo2"), "");
  }

  // Errors that belong to a field become its mark, and the other two come as messages. Points are
  // counted from the start of the trip, so _0 is txtFrom, while _9 matches no field and must do no
  // harm.
  backend.reply(SEARCH,
                json("{'result': false, 'errors': {'general': 'Too short', 'flight_type': 'No return',"
                     "'airline': 'Grounded', 'ticket_class': 'Sold out', 'points': {'_0': 'Shut', '_9': '?'}}}"));
  user.click("btnSearch");
  for (const char* message : {"No return", "Too short"}) {
    EXPECT_TRUE(user.sees(message));
    user.click("OK");
  }
  EXPECT_EQ(markOf("txtAirlineName"), "Grounded");
  EXPECT_EQ(markOf("txtTicketClassName"), "Sold out");
  EXPECT_EQ(markOf("txtFrom"), "Shut");
  EXPECT_FALSE(isBusy());
}

TEST_F(FlightSearch, ASlowSearchShowsNoEarlierTripAndTakesNoOtherScreenAway) {
  openCalculator();
  findTrip({"JFK", "LHR"});
  user.click("Back");
  user.fill("txtTo1", "FCO");
  backend.hold(SEARCH);
  for (int click = 0; click < 2; ++click) {
    user.click("btnSearch");
    // Takes the overlay away while the search is still held, so the second click gets through to
    // the button. Neither click may show the result of the trip to LHR.
    QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch();  // As when the request for suggestions fails.
    ASSERT_EQ(screen(), MainView::STATE_CALCULATOR_SEARCH);
  }

  user.click("Totals");
  // The answer must not replace the Totals screen, but it is kept: the same search below shows it
  // without another call.
  backend.release(SEARCH);
  EXPECT_TRUE(user.sees("Borealine Glow"));
  const auto sent = backend.callsOf(SEARCH).size();
  user.click("Calculator");
  user.click("btnSearch");
  EXPECT_TRUE(user.sees("JFK-FCO"));
  EXPECT_EQ(backend.callsOf(SEARCH).size(), sent);
}

TEST_F(FlightSearch, ResetAndSigningOutEmptyTheForm) {
  openCalculator();
  // Two ways to an empty form: the button, and a sign-out followed by a visit without an account.
  for (const std::vector<Target>& clicks : {std::vector<Target>{"btnReset"}, {"Sign Out", "Calculator"}}) {
    enterTrip({"JFK", "LHR"});
    user.click("One way");
    for (const auto& target : clicks) user.click(target);
    EXPECT_EQ(textOf("txtFrom") + textOf("txtTo1"), "");
    EXPECT_TRUE(user.sees(CSV_AIRLINE_LIST.get()));
    EXPECT_TRUE(user.find<ComboBox>("txtTicketClassName").items().empty());
    EXPECT_TRUE(user.find<CRadioButton>("Return").selected());
  }
  // The list of airlines outlasts both, so one request serves the whole test.
  EXPECT_EQ(backend.callsOf(AIRLINES).size(), 1u);
}

TEST_F(FlightSearch, MissingAirlinesAreAskedForAtTheNextVisit) {
  backend.fault(AIRLINES);
  openCalculator();
  EXPECT_FALSE(isBusy());
  // Closes the message about the failed call.
  user.press(Key::Escape);
  backend.restore(AIRLINES);
  user.click("Support");
  user.click("Calculator");
  EXPECT_THAT(user.find<ComboBox>("txtAirlineName").items(), testing::Contains("Borealine"));
}

using Suggestions = CalculatorTest;

TEST_F(Suggestions, TheyComeAfterAPauseAndTheKeyboardPicksOne) {
  openCalculator();
  // Two letters are too few, so this pause sends nothing; the only request is for lond.
  user.fill("txtFrom", "lo");
  awaitSuggestions();
  user.type("nd");
  awaitSuggestions();
  EXPECT_EQ(backend.callsOf(SUGGEST), std::vector<List>{{"lond"}});

  const auto entries = user.all<SuggestEl>();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_GE(entries[0]->stageBounds().y, user.find("txtFrom").stageBounds().bottom());
  // The third Down goes past the end of the two entries, and Up returns to the second. A list that
  // stopped at its end would have the first one marked now.
  for (const Key key : {Key::Down, Key::Down, Key::Down, Key::Up}) user.press(key);
  user.screenshot("calculator-suggestions");
  const std::string second = entries[1]->idLabel;
  user.press(Key::Enter);
  EXPECT_EQ(textOf("txtFrom"), second);
  EXPECT_EQ(markOf("txtTo1"), "") << "that Enter was not meant for the form";
  // The text that a choice puts into the field must not ask for suggestions itself.
  awaitSuggestions();
  EXPECT_EQ(backend.callsOf(SUGGEST).size(), 1u);
  EXPECT_TRUE(user.all<SuggestEl>().empty());
}

TEST_F(Suggestions, TheyGoWhenTheUserMovesOn) {
  openCalculator();
  // Escape, Tab, a click elsewhere and further typing must each remove the notice at once, before
  // a new answer could replace it.
  const std::function<void()> ways[] = {[&] { user.press(Key::Escape); }, [&] { user.press(Key::Tab); },
                                        [&] { user.click(CSV_POINTS); }, [&] { user.type("z"); }};
  for (const auto& moveOn : ways) {
    user.fill("txtTo1", "nowhere");
    awaitSuggestions();
    EXPECT_TRUE(user.sees(CSV_NO_RESULT.get()));
    moveOn();
    EXPECT_FALSE(user.sees(CSV_NO_RESULT.get()));
  }

  backend.hold(SUGGEST);
  user.fill("txtTo1", "london");
  awaitSuggestions();
  user.press(Key::Tab);
  backend.release(SUGGEST);
  EXPECT_TRUE(user.all<SuggestEl>().empty()) << "the answer came too late";
}

TEST_F(Suggestions, OnlyTheLatestAnswerIsShown) {
  openCalculator();
  backend.hold(SUGGEST);
  for (const char* text : {"london", "rome"}) {
    user.fill("txtFrom", text);
    awaitSuggestions();
  }
  // Both answers arrive. The one for london would bring Heathrow, but the field says rome by now.
  backend.release(SUGGEST);
  EXPECT_TRUE(user.sees("Fiumicino"));
  EXPECT_FALSE(user.sees("Heathrow"));
}

TEST_F(Suggestions, ALongListScrollsAboveALowFieldAndIsNeverMarkup) {
  const auto airports = Value::list();
  // Thirty entries, A10 to A39, more than the list shows at once.
  for (int i = 10; i < 40; ++i) {
    const auto id = "A" + std::to_string(i);
    airports.push(Value::record({{"id", id}, {"value", "<i>Port</i> & harbour of " + id}}));
  }
  backend.reply(SUGGEST, Value::record({{"result", true}, {"data", airports}}));
  openCalculator();
  // The label follows the message, so a longer text moves the form down until the list has no room
  // below the field.
  CSV_FIND_COMMENT = "A comment\nof three lines\npushes the last field into the lower half.";
  user.fill("txtTo5", "port");
  awaitSuggestions();
  EXPECT_TRUE(user.sees("<i>Port</i> & harbour of A10"));
  EXPECT_EQ(user.find("suggestPanel").stageBounds().bottom(), user.find("txtTo5").stageBounds().y);

  // With nothing marked, Up starts from the end, and the list has to scroll to its last entry.
  user.press(Key::Up);
  EXPECT_TRUE(user.sees("harbour of A39"));
  user.screenshot("calculator-suggestions-above");
  user.click("<i>Port</i> & harbour of A38");
  // The field takes the entry's id, not the text that was clicked.
  EXPECT_EQ(textOf("txtTo5"), "A38");
}

class Ranking : public CalculatorTest {
protected:
  bool isChosen(const Target& choice) { return user.find<ui::ToggleButton>(choice).selected(); }
};

TEST_F(Ranking, AUsersSettingsAreTheServices) {
  openCalculator();
  user.click("Advanced Settings");
  user.screenshot("calculator-settings");
  user.click("Trip total");
  user.click("If I'm close to a redeemable awards goal put the miles in that program");
  user.click("Click here to continue");
  // All three settings are sent together, including the award kind that was left as it was.
  EXPECT_EQ(backend.callsOf(SAVE_SETTINGS), (std::vector<List>{{"Trip", "Redeemable", "Yes"}}));

  // Resets the stored copy to the defaults. The dialog must then show what the service has, and
  // write that back to the store.
  RankingSettings().store();
  user.click("Advanced Settings");
  EXPECT_TRUE(isChosen("Trip total") && isChosen("Redeemable miles") && isChosen("cbAwardGoal"));
  EXPECT_EQ(RankingSettings::stored(), (RankingSettings{"Trip", "Redeemable", "Yes"}));
}

TEST_F(Ranking, AVisitorsSettingsAreStoredAndTheKeyboardIsEnough) {
  start();
  user.click("Calculator");
  // Gives the focus a known place, from which two Tabs reach the settings link.
  user.click("btnReset");
  for (const Key key : {Key::Tab, Key::Tab, Key::Enter}) user.press(key);
  EXPECT_TRUE(isChosen("Account total") && isChosen("Redeemable miles") && !isChosen("cbAwardGoal"));
  user.press("Shift+Tab");
  // Space ticks the box that Shift+Tab went back to; Tab returns to the button that closes the
  // dialog.
  for (const Key key : {Key::Space, Key::Tab, Key::Enter}) user.press(key);
  EXPECT_EQ(QVCookie::getValueFromCookie(QVCookie::AWARD_GOAL), Value("Yes"));

  user.press(Key::Enter);
  EXPECT_TRUE(isChosen("cbAwardGoal")) << "the focus is back on the link";
  EXPECT_TRUE(backend.callsOf(LOAD_SETTINGS).empty() && backend.callsOf(SAVE_SETTINGS).empty());
}

TEST_F(Ranking, SettingsThatCouldNotBeLoadedAreNotOverwritten) {
  backend.reply(LOAD_SETTINGS, json("{'result': false}"));
  openCalculator();
  // Differs from the defaults in one value, which shows that the dialog falls back on the stored
  // copy when the service refuses.
  RankingSettings{.byAwards = "Elite"}.store();
  user.click("Advanced Settings");
  EXPECT_TRUE(isChosen("Account total") && isChosen("Elite miles") && !isChosen("cbAwardGoal"));
  // Confirming the values of the fallback must send nothing, as they would replace settings that
  // the user never saw.
  user.click("Click here to continue");
  EXPECT_TRUE(backend.callsOf(SAVE_SETTINGS).empty());

  user.click("Advanced Settings");
  user.click("Trip total");
  user.click("Click here to continue");
  // A change of the user's own is sent, and the values beside it come from the stored copy.
  EXPECT_EQ(backend.callsOf(SAVE_SETTINGS), (std::vector<List>{{"Trip", "Elite", "No"}}));
}

}  // namespace
}  // namespace qv::test
