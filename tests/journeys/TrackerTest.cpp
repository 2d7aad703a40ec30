/*
 * Covers the Totals screen: the list of accounts, the card that opens for one of them with its
 * update, delete and alerts, and the forms for adding and editing. What is on screen is mostly
 * read as lists of label texts, through row(), header() and textsIn(). The backend's answers are
 * replaced or held back, so that one can arrive after the user has moved to another card or signed
 * out. While a request is open the busy overlay keeps the pointer away; loseOverlay() and back()
 * are the ways past it. Tests that replace an answer must restore it before they need the real
 * one.
 */
#include "client/view/custcomps/Button.h"
#include "client/view/custcomps/ComboBox.h"
#include "client/view/custcomps/FormItem.h"
#include "client/view/custcomps/ImagesCache.h"
#include "client/view/lprogram/ActivityList.h"
#include "client/view/lprogram/LastActivityChart.h"
#include "client/view/lprogram/PartnerMaxBonus.h"
#include "client/view/lprogram/ProgramList.h"
#include "client/view/mainview/ViewHelper.h"
#include "client/view/offerinfo/RedeembleGraph.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

using namespace MessageStore;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char ACCOUNTS[] = "UserService.getUserLPrograms";
constexpr char ALL_ALERTS[] = "AlertService.getAllAlerts";
constexpr char AVAILABLE[] = "UserService.getAvailUserLProgram";
constexpr char ADD[] = "UserService.addUserLPInfo";
constexpr char DETAILS[] = "UserService.getUserLPInfo";
constexpr char SAVE[] = "UserService.updateUserLPInfo";
constexpr char UPDATE[] = "UserService.updateUserTotal";
constexpr char DELETE[] = "UserService.deleteUserLPInfo";
constexpr char BEST_BONUS[] = "WidgetService.getBestPartnerOffer";
constexpr char PROGRAM_ALERTS[] = "AlertService.getProgramAlerts";

/// The texts of all labels inside a component; with `hiddenToo`, also of those that are not showing.
std::vector<std::string> textsIn(const ui::Component& component, bool hiddenToo = false) {
  std::vector<std::string> texts;
  // A hidden component ends the walk for everything inside it, so a label counts as showing just
  // when its parents show too.
  if (!hiddenToo && !component.visible()) return texts;
  if (const auto* label = dynamic_cast<const ui::Label*>(&component)) texts.push_back(label->text());
  for (const auto* child : component.childrenAndOverlays()) {
    // Depth first, a component's own text before those of its children. Expected lists therefore
    // check the order of the labels as well as their words.
    for (auto& text : textsIn(*child, hiddenToo)) texts.push_back(std::move(text));
  }
  return texts;
}

class Tracker : public AppTest {
protected:
  /// With the logos, which take their time.
  void screenshot(const std::string& name) { user.screenshotWithLogos("totals-" + name); }

  // The answer stays in force, so each later fetch of the list gets these accounts too.
  void serveAccounts(const Value& accounts) {
    backend.reply(ACCOUNTS, Value::record({{"result", true}, {"programs", accounts}}));
  }

  void chooseProgram(const std::string& name) {
    user.click("txtProgramName");
    // The name has to be in sight within the drop-down before a click can reach it.
    user.scrollTo(name, *user.find<ComboBox>("txtProgramName").dropdown());
    user.click(name);
  }

  void addFerrantPerks() {
    user.click(LPV_ADD_PROGRAM);
    chooseProgram("Ferrant Perks");
    // The number of earlier calls goes into the account number, giving FP0, FP1, FP2, so repeated
    // additions in one test don't send the same account. No password is typed, because this
    // program takes none.
    user.fill("txtAccount", "FP" + std::to_string(backend.callsOf(ADD).size()));
    user.click("btnConfirm");
  }

  void saveWithNewPassword() {
    user.fill("txtPassword", "compass");
    user.click("btnConfirm");
  }

  /// As the device's Back key, which also works under the busy overlay.
  void back() {
    user.find<MainView>().back();
    user.settle();
  }

  /// A failure of any other request takes the busy overlay away.
  void loseOverlay() { QuorvaneEvent(QuorvaneEvent::RESET_PRELOADER).dispatch(); }

  std::vector<std::string> header() { return textsIn(user.find("programExpHeader")); }
  std::vector<std::string> row(const char* program) { return textsIn(user.find<LPCollapsed>(program)); }
  bool seesList() { return !user.all<ProgramList>().empty(); }
};

TEST_F(Tracker, AccountsAreReadUpdatedAddedEditedAndDeletedAndOutlastTheService) {
  start();
  signIn(true);
  screenshot("list");
  EXPECT_THAT(row("Borealine Glow"), ElementsAre("2", "Borealine Glow", "Robin  -  BQ90417752", "31,800", "mi"));
  EXPECT_THAT(row("Rovanto Road Club"), ElementsAre("Rovanto Road Club", "???  -  RC3098", "n/a", "pts"));

  user.click("Aurelian Laurels");
  screenshot("card");
  EXPECT_TRUE(user.sees("Partner Bonuses"));
  // The new total must appear in the card's header and, once the card is closed, in the list as
  // well.
  user.click("Update");
  EXPECT_THAT(header(), ElementsAre("Aurelian Laurels", "52,790", "mi"));
  user.scrollTo("Elite Qualifying Segments - ");
  user.wheel(Point{150, 300}, 80);
  screenshot("card-elite");
  user.scrollTo("450 MI");
  user.wheel(Point{150, 300}, 120);
  screenshot("card-activity");
  user.click("programExpHeader");
  EXPECT_THAT(row("Aurelian Laurels"), Contains("52,790"));
  EXPECT_FALSE(user.sees("Back"));

  user.click("Borealine Glow");
  screenshot("card-alerts");
  user.click("Status ends soon");
  // Leaving an alert this way keeps it. The other one is dismissed below, which brings the count
  // in the header down from 2 to 1.
  user.click("return");
  user.click("Miles expire soon");
  EXPECT_TRUE(user.sees("Your 31,800 Borealine Glow miles expire on 2026-07-23."));
  screenshot("alert");
  user.click("dissmiss alert");
  EXPECT_FALSE(user.sees("Miles expire soon"));
  EXPECT_TRUE(user.sees("Status ends soon"));
  EXPECT_EQ(header().front(), "1");
  user.click("Back");

  user.click(LPV_ADD_PROGRAM);
  screenshot("add");
  user.click("btnConfirm");
  EXPECT_EQ(markOf("txtProgramName"), APV_EMPTY_PROGRAM.get());
  EXPECT_EQ(markOf("txtAccount"), APV_EMPTY_ACCT.get());
  EXPECT_EQ(markOf("txtPassword"), APV_EMPTY_PWD.get());
  chooseProgram("Kestrio Wingspan");
  // An ordinary space, a thin space and an ideographic space are mixed in. The number must reach
  // the service as KW100200.
  user.fill("txtAccount", " KW 100\u2009200\u3000");
  user.fill("txtPassword", "wrong");
  user.fill("lastName", "Avery");
  user.fill("pin", "12");
  user.press(Key::Enter);
  EXPECT_TRUE(user.sees("Form Error"));
  user.click("OK");
  screenshot("add-refused");
  // The joined marks are empty just when both are, so one check covers the two fields the service
  // accepted.
  EXPECT_EQ(markOf("txtAccount") + markOf("lastName"), "");
  EXPECT_EQ(markOf("txtPassword"), "The program did not accept this password.");
  EXPECT_EQ(markOf("pin"), "Enter 4 digits.");
  // The pin and the password are typed again and nothing else. The call checked below still
  // carries the account and the last name, so the refused form has kept them.
  user.fill("pin", "1234");
  saveWithNewPassword();
  // The arguments are the program's id, the cleaned account number, the password and a record of
  // the extra fields. The first, refused attempt is a call too, hence back().
  EXPECT_TRUE(deeplyEqual(Value::list(backend.callsOf(ADD).back()),
                          json("[104, 'KW100200', 'compass', {'lastName': 'Avery', 'pin': '1234'}]")));
  EXPECT_TRUE(user.sees("Robin  -  KW100200"));
  EXPECT_FALSE(isBusy());

  user.click("Edit");
  screenshot("edit");
  EXPECT_TRUE(user.sees("Avery"));
  // A narrow no-break space this time, which must vanish in the edit form as well.
  user.fill("txtAccount", "KW\u202F300");
  user.click("btnConfirm");
  // The edit form fills in the name but neither the password nor the pin, so both have to be
  // entered again before anything is sent.
  EXPECT_EQ(markOf("txtPassword"), EPV_EMPTY_PWD.get());
  EXPECT_EQ(markOf("pin"), "This field is required");
  user.fill("pin", "1234");
  saveWithNewPassword();
  EXPECT_TRUE(user.sees("Robin  -  KW300"));
  EXPECT_FALSE(isBusy());

  user.click("Delete");
  user.click("No");
  EXPECT_THAT(backend.callsOf(DELETE), IsEmpty());
  user.click("Delete");
  screenshot("delete");
  user.click("Yes");
  ASSERT_TRUE(seesList());
  EXPECT_FALSE(user.sees("Kestrio Wingspan"));

  // The image cache's delayed save has to be over, and the pointer off the panel, before the clock
  // can be expected to stand still.
  user.wait(ImagesCache::CACHE_UPDATE_TIMEOUT);
  user.leavePanel();
  EXPECT_TRUE(host.clock.isIdle()) << "no timer and no frame at rest";

  // Taken while online and compared with the row that the offline start builds from the stored
  // files.
  const auto aurelian = row("Aurelian Laurels");
  host.http.offline = true;
  start();
  screenshot("offline");
  EXPECT_EQ(row("Aurelian Laurels"), aurelian);
  EXPECT_EQ(user.all<LPCollapsed>().size(), 8u) << "no donation entry";
  // The logos can't be downloaded now, so a broken picture would mean that the cache did not keep
  // one.
  for (auto* logo : user.all<SmartImage>()) EXPECT_NE(logo->picture(), ViewHelper::BrokenImage()) << logo->source();
  EXPECT_FALSE(isBusy());
}

// The list

TEST_F(Tracker, AThousandAccountsMakeOnlyTheRowsInSight) {
  const Value accounts = Value::list();
  for (int id = 1; id <= 1000; ++id) {
    const auto program = Value::record({{"prName", "Program " + std::to_string(id)}});
    accounts.push(Value::record({{"recID", id}, {"program", program}}));
  }
  serveAccounts(accounts);
  startSignedIn();
  auto& list = user.find<ProgramList>();
  // The rows in existence are counted, not the accounts. The limit holds at the top and again
  // after the jump to the end.
  EXPECT_LE(list.childCount(), 12u);

  // Counted from 0, the accounts take 0 to 999, so this is the donation entry that follows them.
  list.scrollToIndex(1000);
  user.settle();
  EXPECT_TRUE(user.sees("Program 1000"));
  EXPECT_LE(list.childCount(), 12u);
  user.click(QuorvaneModelLocator::DONATE_DATA);
  EXPECT_EQ(screen(), MainView::STATE_DONATION);
}

TEST_F(Tracker, TheDonationEntryNeedsAccountsTheNetworkAndTheServicesConsent) {
  startSignedIn();
  // One condition is switched off at a time while the other stays true. The check at the head of
  // the second pass also shows that the entry came back after the first.
  for (auto* condition : {&model().isNetworkAvailable, &model().showGift}) {
    EXPECT_TRUE(user.sees(QuorvaneModelLocator::DONATE_DATA));
    condition->set(false);
    EXPECT_FALSE(user.sees(QuorvaneModelLocator::DONATE_DATA));
    condition->set(true);
  }

  serveAccounts(Value::list());
  start();
  screenshot("empty");
  EXPECT_TRUE(user.sees("see your miles expiration dates"));
  EXPECT_FALSE(user.sees(QuorvaneModelLocator::DONATE_DATA));
}

TEST_F(Tracker, TotalsComeToRestAfterACalculationToo) {
  setStartOptions("{'style': {'state': '1'}, 'extraData': {'requestId': 1001}}");
  startSignedIn(HostKind::Web);
  user.wait(ImagesCache::CACHE_UPDATE_TIMEOUT);
  user.click("AU586, AU587");
  ASSERT_TRUE(user.sees(LPV_PARTNERS_BUTTON.get())) << "the button that shines";
  // The shining button animates while the calculator shows. Once it is left, the clock must come
  // to rest, and it starts again on the return.
  user.click("Totals");
  user.wait(2 * ImagesCache::CACHE_UPDATE_TIMEOUT);
  EXPECT_TRUE(host.clock.isIdle());
  user.click("Calculator");
  EXPECT_FALSE(host.clock.isIdle());
}

TEST_F(Tracker, TheKeyboardKeepsItsPlaceInTheList) {
  startSignedIn();
  user.find<LPCollapsed>("Aurelian Laurels").items().setFocus();
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_THAT(header(), Contains("Borealine Glow"));
  // Enter on the header closes the card. The Tab after it must go on from the Borealine row to the
  // next one and not begin at the top.
  user.press(Key::Enter);
  user.press(Key::Tab);
  user.press(Key::Enter);
  EXPECT_THAT(header(), Contains("Cirravia Updraft"));
}

TEST_F(Tracker, TheKeyboardKeepsItsPlaceOnTheCard) {
  startSignedIn();
  user.click("Borealine Glow");
  const auto focusedTexts = [] {
    const auto* focused = ui::Stage::current().focus().focused();
    // With nothing in focus the list is empty, so a matcher fails instead of a null pointer being
    // followed.
    return focused ? textsIn(*focused) : std::vector<std::string>();
  };
  const auto press = [this](std::initializer_list<Key> keys) {
    for (const Key key : keys) user.press(key);
  };

  // The two Tabs reach the second alert; one Enter opens it and the next returns, with the focus
  // on the alert it came from.
  press({Key::Tab, Key::Tab, Key::Enter, Key::Enter});
  EXPECT_THAT(focusedTexts(), Contains("Status ends soon")) << "back from the second alert";
  press({Key::Enter, Key::Tab, Key::Enter});
  EXPECT_THAT(focusedTexts(), Contains("Miles expire soon")) << "the one that is left";
  // Dismisses the last alert. With no alert left to take the focus, it must land on "Update" and
  // not get lost.
  press({Key::Enter, Key::Tab, Key::Enter});
  EXPECT_THAT(focusedTexts(), ElementsAre("Update"));
  press({Key::Enter});
  EXPECT_EQ(backend.callsOf(UPDATE).size(), 1u);
  EXPECT_THAT(focusedTexts(), ElementsAre("Update"));
}

TEST_F(Tracker, TheOverlayGoesWhateverBecomesOfTheListAfterASave) {
  startSignedIn(HostKind::Web);
  // Three ways in which the list after a save can disappoint: a refusal, a success without a list,
  // and a list whose one record has no program and is not the account just added.
  for (const char* answer :
       {"{'result': false}", "{'result': true}", "{'result': true, 'programs': [{'recID': 77}]}"}) {
    backend.reply(ACCOUNTS, json(answer));
    addFerrantPerks();
    EXPECT_FALSE(isBusy()) << answer;
    EXPECT_FALSE(user.sees("Back")) << answer;
    EXPECT_TRUE(seesList() || user.sees("see your miles expiration dates")) << answer;
  }

  // The add above needed the poor answers; the edit needs a real card first, and its list is
  // refused just before the save.
  backend.restore(ACCOUNTS);
  start(HostKind::Web);
  user.click("Larkmoor Hearth");
  user.click("Edit");
  backend.reply(ACCOUNTS, json("{'result': false}"));
  saveWithNewPassword();
  EXPECT_FALSE(isBusy());
}

TEST_F(Tracker, TheOverlayGoesWhenFetchingIsCutShortOrDoubled) {
  start(HostKind::Web);
  // The alerts stay open, which keeps the fetching after the sign-in unfinished while the test
  // walks away from it.
  backend.hold(ALL_ALERTS);
  signIn();
  EXPECT_TRUE(isBusy());
  const auto choose = [this](const char* item) {
    user.find(item).click();  // The overlay keeps the pointer away.
    user.settle();
  };
  choose("Support");
  EXPECT_FALSE(isBusy());
  EXPECT_FALSE(model().hasDeferredHide);

  // The second visit begins while the first fetch is still open, so the release answers what both
  // have asked for. The accounts must nevertheless have been requested once.
  choose("Totals");
  EXPECT_TRUE(isBusy());
  backend.release(ALL_ALERTS);
  user.settle();
  EXPECT_FALSE(isBusy());
  EXPECT_FALSE(ui::Stage::current().pointer().isBusy());
  EXPECT_EQ(backend.callsOf(ACCOUNTS).size(), 1u);
}

TEST_F(Tracker, SigningOutLeavesNothingForTheNextUser) {
  startSignedIn();
  // Opening the card and one of its alerts fills their labels, which then have something to lose
  // at the sign-out.
  user.click("Borealine Glow");
  user.click("Miles expire soon");
  user.click("return");
  backend.hold(UPDATE);
  user.click("Update");
  // The update is still open and its overlay would keep the click from "Sign Out".
  loseOverlay();
  user.click("Sign Out");
  backend.release(UPDATE);
  EXPECT_FALSE(user.sees(LPV_UPDATE_ERR_TITLE.get()));
  // Hidden labels are included, because data left behind would sit in panels that no longer show.
  const auto remains = textsIn(user.find<MainView>(), true);
  for (const char* trace : {"Borealine", "BQ90417752", "31,800", "Frost", "Flight HEL", "Aurelian"}) {
    EXPECT_THAT(remains, Not(Contains(HasSubstr(trace))));
  }

  // The next user's list is held, so a row that appears now could come from nobody but the last
  // user.
  backend.hold(ACCOUNTS);
  signIn();
  EXPECT_THAT(user.all<LPCollapsed>(), IsEmpty());
}

// The card

TEST_F(Tracker, ACardShowsNothingOfTheLastOneAndOpensOnlySafeLinks) {
  startSignedIn();
  user.click("Cirravia Updraft");
  screenshot("card-past-last-tier");
  user.click("standard awards");
  EXPECT_TRUE(user.sees("Standard awards are return flights"));
  user.click("Program Website");
  user.click("Triwind");
  EXPECT_THAT(host.device.openedAddresses, ElementsAre(HasSubstr("cirravia.example"), "https://triwind.example"));
  user.click("Back");

  user.click("Rovanto Road Club");
  screenshot("card-missing-values");
  // None of what the card before offered, such as its website link or its alliance, may remain
  // where this account has no value.
  EXPECT_FALSE(user.sees("Program Website"));
  EXPECT_FALSE(user.sees("Triwind"));
  EXPECT_FALSE(user.sees("Member Class:"));
  EXPECT_THAT(textsIn(user.find<LastActivityChart>()), ElementsAre("No activity yet"));
  user.click("Back");
  user.click("Halcyra Keys");
  user.click("Back");

  // Replaces the accounts in the model itself, with a long name that holds markup, a long number,
  // a date long past and links with javascript: and file: schemes.
  model().lPrograms = json(R"([{'recID': 1, 'userValues': {'userTotal': '1234567890.5', 'expDate': '2020-01-01',
      'nickname': 'Maximiliane Featherstonehaugh', 'accountNumber': '00012345678901234567890', 'memberClass': 'Gold'},
    'program': {'prName': 'The <b>Longest</b> Named Rewards Club Of Them All', 'type': 'points',
      'website': 'javascript:alert(1)', 'alliance': {'name': 'Shady', 'url': 'file:///etc/passwd'}},
    'activities': [{'eqm': 500, 'date': '2026-06-01', 'descr': 'A stay of many nights, told in many words',
                    'total': 0, 'eqs': ''}]}])");
  screenshot("list-long");
  user.click("1,234,567,890.5");
  screenshot("card-long");
  EXPECT_THAT(user.all<RedeembleGraph>(), IsEmpty()) << "neither milestones nor elite tiers";
  EXPECT_EQ(user.find("2020-01-01").parent()->styleName(), "expiryNearDate");
  // A total of 0 is shown, while the empty 'eqs' is left out and 'eqm' appears with its unit.
  EXPECT_THAT(textsIn(user.find<ChartListRenderer>()), ElementsAre("0 PTS", "500 EQM"));
  user.click("Program Website");
  user.click("Shady");
  // Still the two addresses from the first card, so neither of the two clicks above opened
  // anything.
  EXPECT_EQ(host.device.openedAddresses.size(), 2u);
}

TEST_F(Tracker, RefusalsOfUpdateAndDeleteAreToldAndLeaveTheCardUsable) {
  startSignedIn();
  user.click("Larkmoor Hearth");
  user.click("Update");
  EXPECT_TRUE(user.sees("The program no longer accepts your password."));
  user.click("OK");
  // A success without a usable total is treated as a failure. As the service gives no reason, the
  // client's own message appears.
  backend.reply(UPDATE, json("{'result': true, 'userTotal': {}}"));
  user.click("Update");
  EXPECT_TRUE(user.sees(LPV_UPDATE_ERR_MESS.get()));
  user.click("OK");

  backend.reply(DELETE, json("{'result': false}"));
  user.click("Delete");
  user.click("Yes");
  EXPECT_TRUE(user.sees("Can't delete program"));
  user.click("OK");
  EXPECT_THAT(header(), Contains("12,750"));
  EXPECT_TRUE(user.find<Button>("Update").enabled() && user.find<Button>("Delete").enabled());
  EXPECT_FALSE(isBusy());

  host.http.offline = true;
  user.click("Update");
  // Closes the message about the update. The offer of the offline mode is answered after it.
  user.click("OK");
  user.click("Offline Mode");
  EXPECT_TRUE(seesList()) << "not a card without its Back button";
}

TEST_F(Tracker, UpdateIsUsableAgainOnceItsOwnAnswerIsIn) {
  startSignedIn();
  user.click("Aurelian Laurels");
  // An update is followed by a fetch of the program's alerts. Holding this one separately shows
  // that the button waits for the update's answer alone.
  backend.hold(PROGRAM_ALERTS);
  for (const bool refused : {false, true}) {
    if (refused) backend.reply(UPDATE, json("{'result': false}"));
    backend.hold(UPDATE);
    user.click("Update");
    auto& update = user.find<Button>("Update");
    EXPECT_FALSE(update.enabled());
    backend.release(UPDATE);
    EXPECT_TRUE(update.enabled()) << "while its alerts are still due, refused: " << refused;
    if (refused) user.click("OK");
    backend.release(PROGRAM_ALERTS);
    EXPECT_TRUE(update.enabled());
    EXPECT_FALSE(isBusy());
    // The release above ended the hold, so it is set again for the pass with the refusal.
    backend.hold(PROGRAM_ALERTS);
  }
}

TEST_F(Tracker, ALateAnswerBelongsToTheAccountThatAsked) {
  startSignedIn();
  // Four kinds of answers are kept back. The deletion then belongs to Marlowick, the update and
  // the details to Aurelian, and by the time they arrive a third card is open.
  for (const char* method : {BEST_BONUS, UPDATE, DETAILS, DELETE}) backend.hold(method);
  user.click("Marlowick Rewards");
  user.click("Delete");
  user.click("Yes");
  // The deletion is still open, so a click on "Back" would not get through the overlay.
  back();
  user.click("Aurelian Laurels");
  user.click("Edit");
  user.click("Update");
  loseOverlay();
  back();
  user.click("Larkmoor Hearth");
  EXPECT_TRUE(user.find<Button>("Update").enabled());

  // Larkmoor's card must keep its own total, alert and login, and must not gain the bonus strip
  // that was asked for by another account.
  for (const char* method : {BEST_BONUS, UPDATE, DETAILS}) backend.release(method);
  EXPECT_FALSE(user.sees("Partner Bonuses"));
  EXPECT_THAT(header(), ElementsAre("1", "Larkmoor Hearth", "12,750", "pts"));
  EXPECT_TRUE(user.sees("Account locked"));
  EXPECT_TRUE(user.sees("robin.avery"));
  back();
  // The update was not thrown away: its total has gone into the record of the account that asked
  // for it.
  EXPECT_THAT(row("Aurelian Laurels"), Contains("52,790"));

  user.click("Halcyra Keys");
  // The deletion is confirmed while another card is open. That card must stay, and Marlowick must
  // be missing from the list behind it.
  backend.release(DELETE);
  EXPECT_THAT(header(), Contains("Halcyra Keys"));
  back();
  EXPECT_FALSE(user.sees("Marlowick Rewards"));
}

TEST_F(Tracker, TheStripWordsTheBestBonusAndLeadsToThePartnersAndBack) {
  startSignedIn();
  // An award of 0 gives no words, even with a unit. A number sent as text is formatted like any
  // other, and the missing rule and unit leave no gap. In the last case rule, amount, kind and
  // unit come together, and of 'Redeemable and ELITE' just "elite" is kept.
  for (const auto& [offer, words] : {
           std::pair("{'bonusAward': 0, 'unit': 'mi'}", ""),
           {"{'bonusAward': '1500.5'}", "1,500.5"},
           {"{'bonusRule': 'up to', 'bonusAward': 5000, 'unit': 'mi', 'award': 'Redeemable and ELITE'}",
            "up to 5,000 elite mi"},
       }) {
    backend.reply(BEST_BONUS, Value::record({{"result", true}, {"data", json(offer)}}));
    // Leaves the open card, so that opening it again asks for the offer just set.
    user.click("Totals");
    user.click("Borealine Glow");
    const auto texts = textsIn(user.find<PartnerMaxBonus>());
    // The bonus is the second label of the strip. A strip with fewer labels counts as having no
    // words.
    EXPECT_EQ(texts.size() > 1 ? texts[1] : "", words);
  }

  user.click("bonusBtn");
  EXPECT_EQ(screen(), MainView::STATE_PARTER_OFFERS_BEST);
  user.click("Back");
  EXPECT_EQ(selectedMenuItem(), "Totals");
  user.click("Miles expire soon");
  user.click("dissmiss alert");
  EXPECT_EQ(header().front(), "1") << "the alerts were fetched anew on the way back";
  user.click("Back");
  EXPECT_TRUE(seesList());
}

// The forms

TEST_F(Tracker, AProgramChosenInAdvanceIsAsGoodAsOneChosenByHandAndServesOnce) {
  startSignedIn();
  const auto openFor = [this](const char* programId) {
    user.click("Totals");
    // Set after the switch to Totals and right before the form opens, which takes the id up and
    // uses it once.
    model().lAvailSelectedProgramId = programId;
    user.click(LPV_ADD_PROGRAM);
  };
  openFor("104");
  EXPECT_TRUE(user.find<FormItem>("pin").displayAsPassword());
  user.click("lnkProgramUrl");
  user.click("lnkPrivacyUrl");
  EXPECT_THAT(host.device.openedAddresses, ElementsAre(HasSubstr("kestrio"), APV_TRUST_PRIVACY_URL.get()));

  openFor("402");
  screenshot("add-no-password");
  // Program 402 needs no password, so its field is locked. The lock must be gone when the form is
  // next opened without a choice.
  EXPECT_FALSE(user.find<FormItem>("txtPassword").enableChilds());
  user.click(EPV_CANCEL);
  user.click(LPV_ADD_PROGRAM);
  EXPECT_TRUE(user.sees(APV_PROGRAMS_LIST.get()));
  EXPECT_TRUE(user.find<FormItem>("txtPassword").enableChilds());

  // No program has this id, so there is no website to link to and the link stays disabled.
  openFor("999");
  EXPECT_FALSE(user.find("lnkProgramUrl").enabled());
}

TEST_F(Tracker, AChoiceOutlastsTheArrivalOfTheProgramsAndAStrayRefusalIsTold) {
  startSignedIn();
  // The first visit loads the programs. On the second the user chooses from that list while the
  // fresh one is still held.
  user.click(LPV_ADD_PROGRAM);
  user.click("Back");
  backend.hold(AVAILABLE);
  user.click(LPV_ADD_PROGRAM);
  chooseProgram("Ferrant Perks");
  user.fill("txtAccount", "FP1");
  // The fresh list replaces the old one under the choice. The call below still carries id 402, so
  // the choice was kept.
  backend.release(AVAILABLE);

  // The refusal names a pin, a field this program's form does not have. No mark can show it, so it
  // has to be told in an alert.
  backend.reply(ADD, json("{'result': false, 'errors': {'fields': {'authAdditional.pin': 'Missing'}}}"));
  user.click("btnConfirm");
  EXPECT_TRUE(deeplyEqual(Value::list(backend.callsOf(ADD).at(0)), json("[402, 'FP1', '', {}]")));
  EXPECT_TRUE(user.sees(APV_LP_ADD_ERR_TITLE.get()));
}

TEST_F(Tracker, AProgramOutOfOrderCanBeAddedButNotEdited) {
  startSignedIn();
  user.click(LPV_ADD_PROGRAM);
  chooseProgram("Zephrix Drive");
  EXPECT_TRUE(user.sees(APV_OOO_ERROR.get()));
  user.click("OK");
  user.fill("txtAccount", "ZD1");
  saveWithNewPassword();

  user.click("Edit");
  EXPECT_TRUE(user.sees(APV_OOO_ERROR.get()));
  user.click("OK");
  // Leaves and returns after the refused edit. Had the edit been noted as pending, Totals would
  // open that account in place of the list.
  user.click("Support");
  user.click("Totals");
  EXPECT_TRUE(seesList()) << "an edit that never began opens no account later";
}

TEST_F(Tracker, AnEditGoesIntoTheRecordWithItsId) {
  startSignedIn();
  user.click("Larkmoor Hearth");
  user.click("Edit");
  APV_TRUST_PRIVACY_URL = "javascript:alert(1)";
  user.click("lnkPrivacyUrl");
  EXPECT_THAT(host.device.openedAddresses, IsEmpty());

  auto& accounts = *model().lPrograms->asList();
  // Changes the positions of the accounts while the form is open, so that a save by position would
  // hit the wrong record. The id is the one thing that still leads to the right one.
  std::reverse(accounts.begin(), accounts.end());
  // The list fetched after the save is held, or it would overwrite the model and hide where the
  // edit was written.
  backend.hold(ACCOUNTS);
  user.fill("txtAccount", "r.avery");
  saveWithNewPassword();
  EXPECT_EQ(backend.callsOf(SAVE).at(0).at(0), Value(6));
  for (const auto& account : viewsOf<Account>(model().lPrograms)) {
    // Compares two truths: account 6 must have the new number, and an account with another id must
    // not.
    EXPECT_EQ(account.accountNumber() == "r.avery", account.recID() == 6);
  }
}

}  // namespace
}  // namespace qv::test
