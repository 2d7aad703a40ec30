// The Bonus screen, its search, and the offers that they lead to.

#include "client/view/custcomps/ItemExpandableBest.h"
#include "client/view/lprogram/LProgramBestView.h"
#include "client/view/lprogram/ProgramList.h"
#include "client/view/offerinfo/OfferRenderer.h"
#include "support/AppTest.h"
#include "support/ServiceTest.h"
#include "ui/Stage.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names under which the test backend records calls and lets a test replace, hold or fail an
// answer.
constexpr char BEST_OFFERS[] = "WidgetService.getCalculatedBestOffers";
constexpr char PROGRAM_OFFERS[] = "WidgetService.getPartnerOffers";
constexpr char SEARCH[] = "WidgetService.searchPartnerOffers";
constexpr char REGISTRATION[] = "WidgetService.bonusRegistration";

// Keeps the names of the tracked pages. It copies each one, as a string_view need not outlive the
// call.
struct PageLog : PageTracker {
  void setAccount(const std::string&) override {}
  void trackPageview(std::string_view page) override { pages.emplace_back(page); }

  std::vector<std::string> pages;
};

// Signing in is left to the tests, because some of them set start options or prepare the backend
// first.
class Bonus : public AppTest {
protected:
  void openBonus() {
    startSignedIn();
    user.click("Bonus");
  }

  // An empty argument leaves its field as it is, so text from an earlier search would take part in
  // this one.
  void search(std::string_view from, std::string_view to) {
    if (!from.empty()) user.fill("textFrom", from);
    if (!to.empty()) user.fill("textTo", to);
    user.click("Search");
  }

  void openCategory(const char* label) {
    user.click(label);
    user.wait(1000);  // The open one closes first.
  }

  /// Their labels, the open one's with a star.
  std::vector<std::string> categories() {
    std::vector<std::string> labels;
    for (const auto* item : user.all<OfferItem>()) {
      labels.push_back(item->itemLabel.get() + (item->state() == OfferItem::STATE_EXPANDED ? "*" : ""));
    }
    return labels;
  }

  // Counts the donation row as well, so a signed-in user without programs has 1.
  int rowCount() { return user.find<ProgramList>().rowCount(); }
  bool hasBusyPointer() { return ui::Stage::current().pointer().isBusy(); }
};

TEST_F(Bonus, ARowLeadsToItsProgramsOffersAndBack) {
  openBonus();
  EXPECT_TRUE(user.sees("25,000"));
  EXPECT_TRUE(user.sees("(Credit Card)"));
  user.screenshotWithLogos("bonus-list");

  user.click("Aurelian Laurels");
  EXPECT_EQ(screen(), MainView::STATE_PARTER_OFFERS_BEST);
  // The argument is the program's id: 101 for Aurelian Laurels, and 201 for Halcyra Keys further
  // down.
  EXPECT_THAT(backend.callsOf(PROGRAM_OFFERS), ElementsAre(List{101}));
  // Nothing asked for a certain category, so the first one opens.
  EXPECT_THAT(categories(), ElementsAre("Airline:*", "Hotel:", "Car Rental:", "Credit Card:"));
  EXPECT_TRUE(user.sees("Limited Time Bonus Airline Offers"));
  EXPECT_TRUE(user.sees("Credit Card:")) << "the open category leaves the others their room";
  EXPECT_THAT(user.all<CRadioButton>(), IsEmpty());
  user.screenshotWithLogos("offers-program");

  openCategory("Hotel:");
  EXPECT_THAT(categories(), ElementsAre("Airline:", "Hotel:*", "Car Rental:", "Credit Card:"));
  user.scrollTo("Regular Hotel Offers");
  // Scrolling brought only the heading into view; the wheel goes on to the offers below it.
  user.wheel("Regular Hotel Offers", 1000);
  user.screenshotWithLogos("offers-regular");

  user.click("Back");
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM_BEST);
  user.click("Halcyra Keys");
  EXPECT_THAT(backend.callsOf(PROGRAM_OFFERS), ElementsAre(List{101}, List{201}));
  EXPECT_THAT(categories(), ElementsAre("Hotel:*", "Credit Card:"));
  user.click("Halcyra Keys");
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM_BEST) << "the program's header leads back too";
  EXPECT_FALSE(user.sees("Back"));

  user.click("Bonus");
  // The list was shown at the start, after Back and after the click on the header, and the menu
  // item was chosen once more while it was open: four requests.
  EXPECT_EQ(backend.callsOf(BEST_OFFERS).size(), 4U) << "each showing, and each choice of the menu item";
  EXPECT_FALSE(isBusy());
}

TEST_F(Bonus, AnAccountCardLeadsToTheCategoryOfItsBestBonus) {
  startSignedIn();
  user.click("Aurelian Laurels");
  // Both ways must lead to the accounts, where this visit began, and not to the list of the Bonus
  // screen.
  for (const char* wayBack : {"Back", "programHeader"}) {
    user.click("bonusBtn");
    // The best bonus of this account is a credit card offer, so the last category is open in place
    // of the first.
    EXPECT_THAT(categories(), ElementsAre("Airline:", "Hotel:", "Car Rental:", "Credit Card:*"));
    EXPECT_TRUE(user.sees("Open a Voyager card"));
    EXPECT_EQ(selectedMenuItem(), "Bonus");
    user.click(wayBack);
    EXPECT_EQ(screen(), MainView::STATE_LPROGRAM);
    EXPECT_EQ(selectedMenuItem(), "Totals");
  }
  // Offers are not kept between visits: two rounds for the same program make two requests.
  EXPECT_THAT(backend.callsOf(PROGRAM_OFFERS), ElementsAre(List{101}, List{101}));

  // This visit from the card fails before any category is shown. The next one, from the Bonus
  // list, must still not open the category that the card had asked for.
  backend.reply(PROGRAM_OFFERS, json("{'result': false}"));
  user.click("bonusBtn");
  user.click("OK");
  backend.restore(PROGRAM_OFFERS);
  user.click("Bonus");
  user.click("Borealine Glow");
  EXPECT_EQ(categories().at(0), "Airline:*") << "the card's category ended with its visit";
}

TEST_F(Bonus, ARowShowsWhatItsBestOfferHas) {
  // Three rows with odd data: a number that comes as a string beside a name with markup, an award
  // of 0, and a program without an offer.
  backend.reply(BEST_OFFERS, json(R"({'result': true, 'data': {'programs': [
    {'prName': 'The <b>Longest</b> Name of Any Loyalty Program', 'bestCalculatedOffer':
      {'bonusRule': 'up to', 'bonusAward': '1234567', 'unit': 'pts', 'award': 'ELITE miles', 'type': 'Hotel'}},
    {'prName': 'Zero', 'bestCalculatedOffer': {'bonusRule': 'from', 'bonusAward': 0, 'unit': 'mi', 'award': 'elite'}},
    {'prName': 'Bare'}]}})"));
  openBonus();
  auto texts = user.texts();
  // Drops empty labels and all that stands before the search button, so that the texts of the rows
  // are left.
  std::erase(texts, "");
  texts.erase(texts.begin(), std::find(texts.begin(), texts.end(), "Search"));
  // The string 1234567 is grouped like a number, and ELITE miles is shortened to elite, followed
  // by the type. An award of 0 leaves no figure at all, and the program without an offer shows
  // just its name.
  EXPECT_THAT(texts,
              ElementsAre("Search", "The <b>Longest</b> Name of Any Loyalty Program", "up to", "1,234,567", "pts",
                          "elite  (Hotel)", "Zero", "from", "mi", "elite", "Bare", QuorvaneModelLocator::DONATE_DATA));
  user.screenshotWithLogos("bonus-odd-values");
}

TEST_F(Bonus, TheLastRowAsksForADonation) {
  openBonus();
  // The row comes after all programs, so it is out of sight until the list is scrolled.
  user.scrollTo(QuorvaneModelLocator::DONATE_DATA);
  user.click(QuorvaneModelLocator::DONATE_DATA);
  EXPECT_EQ(screen(), MainView::STATE_DONATION);
  EXPECT_THAT(backend.callsOf(PROGRAM_OFFERS), IsEmpty());
  user.click("Back");
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM_BEST);
}

TEST_F(Bonus, TheSettingsLinkRestsWhileItsDialogIsOpen) {
  openBonus();
  auto& link = user.find("advSettingsLink");
  user.click(link);
  // As long as the link is disabled, no second dialog can be opened from it.
  EXPECT_FALSE(link.enabled());
  user.click("Elite miles");
  user.click("Click here to continue");
  EXPECT_TRUE(link.enabled());
  // The changed settings must leave a filled list behind, with no request pending.
  EXPECT_TRUE(user.sees("Aurelian Laurels"));
  EXPECT_FALSE(isBusy());
}

TEST_F(Bonus, GettingABonusRegistersForItAndOpensItsPage) {
  openBonus();
  user.click("Halcyra Keys");
  openCategory("Credit Card:");
  auto tracker = std::make_unique<PageLog>();
  // Taken before the move, which leaves tracker empty. The log itself stays where it is on the
  // heap, so the reference holds as long as the model keeps the tracker.
  const auto& pages = tracker->pages;
  model().setTracker(std::move(tracker));
  model().setTrackerId("account");
  user.click("Get this bonus!!!");
  // The space at the end belongs to the name.
  EXPECT_THAT(pages, ElementsAre("/Button - Get This Bonus "));
  // The id is sent as a string, while the backend registers the number.
  EXPECT_THAT(backend.callsOf(REGISTRATION), ElementsAre(List{"802"}));
  EXPECT_THAT(backend.service.registeredBonuses(), ElementsAre(802));
  EXPECT_THAT(host.device.openedAddresses, ElementsAre("https://marlowick.example/bonus/802"));
}

TEST_F(Bonus, WhatTheServiceSendsIsNeitherMarkupNorAnAddressToRun) {
  // Markup stands in every kind of text here, and the address is a script. Numbers come both as
  // such and as a string.
  backend.reply(PROGRAM_OFFERS, json(R"({'result': true, 'data': {'Hotel': {
    'bestOffer': {'bonusRule': '<i>max</i>', 'bonusAward': 1234567, 'unit': 'pts', 'award': 'Redeemable AND Elite'},
    'bonus': [{'id': 7, 'name': '<b>Grand</b> Hotel of the Very Long Name by the Sea', 'bonusAward': '1500.75',
               'desc': 'Stay &amp; save <a href=x>here</a>, on every night of the week but for the public holidays',
               'award': '<u>elite', 'booking_till': '<br>soon', 'url': 'javascript:alert(1)'}],
    'regular': [{'name': '<s>Inn', 'award': '2 <b>miles</b>'}, {'name': 'Only a name'}]}}})"));
  openBonus();
  user.click("Aurelian Laurels");
  for (const char* text : {"<i>max</i>", "1,234,567", "Redeemable", "<b>Grand</b>", "Stay &amp; save <a href=x>",
                           "1,500.75", "<u>elite", "Book by <br>soon", "<s>Inn", "2 <b>miles</b>"}) {
    EXPECT_TRUE(user.sees(text));
  }
  // An award for both kinds of miles is cut to its first word, Redeemable.
  EXPECT_FALSE(user.sees("AND Elite"));
  user.screenshotWithLogos("offers-odd-values");

  user.click("Get this bonus!!!");
  // Registering does not depend on the address: the call goes out, and only the opening of the
  // page is left undone.
  EXPECT_THAT(backend.callsOf(REGISTRATION), ElementsAre(List{"7"}));
  EXPECT_THAT(host.device.openedAddresses, IsEmpty());
}

TEST_F(Bonus, OffersThatFailOrComeLateShowNothing) {
  openBonus();
  backend.hold(PROGRAM_OFFERS);
  user.click("Aurelian Laurels");
  EXPECT_TRUE(isBusy());
  // Calls the view directly, because the overlay is in the way of a click while the request is
  // pending.
  user.find<MainView>().back();
  user.settle();
  EXPECT_FALSE(isBusy()) << "leaving lets go of the overlay";
  user.click("Halcyra Keys");
  // Answers both requests. The first belongs to the visit that was left; its four categories would
  // stand here if it were not ignored, while Halcyra Keys has two.
  backend.release(PROGRAM_OFFERS);
  EXPECT_THAT(categories(), ElementsAre("Hotel:*", "Credit Card:"));
  EXPECT_FALSE(isBusy());

  user.click("Back");
  backend.reply(PROGRAM_OFFERS, json("{'result': false}"));
  user.click("Aurelian Laurels");
  // A refusal still opens the offers screen, with the message in place of the categories.
  EXPECT_TRUE(user.sees(MessageStore::POV_ERR_MESSAGE.get()));
  EXPECT_THAT(categories(), IsEmpty());
  EXPECT_FALSE(isBusy());
}

TEST_F(Bonus, TheRowsFollowTheAnswersAndEndWithTheSession) {
  startSignedIn();
  backend.hold(BEST_OFFERS);
  user.click("Bonus");
  auto& view = user.find<LProgramBestView>();
  EXPECT_TRUE(isBusy() && hasBusyPointer());
  // The label is clicked directly, past the overlay. A request is under way, so this choice must
  // not send another.
  user.find<ui::Label>("Bonus").click();
  EXPECT_EQ(backend.callsOf(BEST_OFFERS).size(), 1U);
  backend.release(BEST_OFFERS);
  // This number includes the donation row, which matters for the comparison at the end.
  const int rows = rowCount();
  EXPECT_GT(rows, 10);

  backend.fault(BEST_OFFERS);
  user.click("Bonus");
  // A failed call, unlike an answer without programs, brings up a message that has to be closed.
  user.click("OK");
  EXPECT_EQ(rowCount(), rows) << "a failure leaves them";
  EXPECT_FALSE(isBusy() || hasBusyPointer() || view.isRequestSent());

  backend.reply(BEST_OFFERS, json("{'result': true, 'data': {}}"));
  user.click("Bonus");
  EXPECT_EQ(rowCount(), 1) << "no programs, only the donation";

  backend.restore(BEST_OFFERS);
  user.click("Bonus");
  backend.hold(BEST_OFFERS);
  // This request is still held when the user signs out.
  user.click("Bonus");
  user.find<ui::Label>("Sign Out").click();
  user.settle();
  // Signing out ends the waiting at once, although no answer has come.
  EXPECT_FALSE(isBusy() || hasBusyPointer() || view.isRequestSent());
  user.click("Bonus");
  // The visitor's own request is held too. Until it is answered the list is empty, without even a
  // row for a donation.
  EXPECT_EQ(rowCount(), 0);
  backend.release(BEST_OFFERS);
  // Both answers arrive now. The one for the user who has left must add nothing, so the programs
  // alone are counted.
  EXPECT_EQ(rowCount(), rows - 1) << "a visitor is not asked for a donation";
}

TEST_F(Bonus, TheSearchFindsTheOffersBetweenTwoPlaces) {
  openBonus();
  user.click("Search");
  EXPECT_TRUE(user.sees("Please enter place to search"));
  user.click("OK");

  user.fill("textFrom", "From");
  // Long enough for a request, as the next entry shows; yet the text From asks for no suggestions.
  user.wait(500);
  EXPECT_THAT(backend.callsOf("WidgetService.suggestAirports"), IsEmpty());
  user.fill("textFrom", "new y");
  user.wait(500);
  user.screenshotWithLogos("bonus-suggestions");
  user.click("New York, Kennedy (JFK)");
  user.fill("textTo", "London");
  user.press(Key::Enter);

  EXPECT_EQ(screen(), MainView::STATE_SEARCH_OFFERS);
  // A suggestion puts its code into the field, whereas London was only typed and is searched for
  // as it stands.
  EXPECT_TRUE(user.sees("Search result: from JFK to London"));
  EXPECT_THAT(categories(), ElementsAre("Airline:*", "Hotel:", "Car Rental:", "Credit Card:"));
  EXPECT_EQ(user.all<OfferSearchRenderer>().size(), 1U);
  for (const char* text : {"Fly from New York to London", "FLY", "EARN", "Aurelian Laurels"}) {
    EXPECT_TRUE(user.sees(text));
  }
  user.click("Get this bonus!!!");
  EXPECT_THAT(backend.service.registeredBonuses(), ElementsAre(501));
  openCategory("Credit Card:");
  EXPECT_TRUE(user.sees("CREDIT"));
  user.screenshotWithLogos("offers-search");

  user.click("Back");
  // Coming back empties the fields, which lets the following searches fill just one of them.
  EXPECT_EQ(user.find<TextInput>("textFrom").text(), "");
  search("", "Oslo");
  EXPECT_TRUE(user.sees("Search result: to Oslo"));
  user.click("Back");
  search("", "SIN");
  // All four categories are listed and none is open. A place without any match, as below, lists
  // none and says so.
  EXPECT_THAT(categories(), ElementsAre("Airline:", "Hotel:", "Car Rental:", "Credit Card:"));
  user.click("Back");
  search("Atlantis", "");
  EXPECT_THAT(categories(), IsEmpty());
  EXPECT_TRUE(user.sees("no offers"));
  user.screenshot("offers-none");
}

TEST_F(Bonus, ASearchThatFailsOrIsLeftLeavesTheScreenUsable) {
  openBonus();
  backend.reply(SEARCH, json("{'result': false}"));
  // Even a refused search opens the result screen with its title, so that Back leads out of it.
  search("JFK", "");
  EXPECT_TRUE(user.sees("Search result: from JFK"));
  EXPECT_FALSE(user.sees("no offers")) << "nobody knows";
  user.click("Back");

  backend.restore(SEARCH);
  backend.hold(SEARCH);
  search("JFK", "");
  EXPECT_TRUE(isBusy());
  // Leaves for the list while the search is held. Its late answer must not bring the result screen
  // back, nor keep this one busy.
  user.find<ui::Label>("Bonus").click();
  backend.release(SEARCH);
  user.settle();
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM_BEST);
  EXPECT_TRUE(user.sees("Aurelian Laurels"));
  EXPECT_FALSE(isBusy() || user.find<LProgramBestView>().isRequestSent());
}

TEST_F(Bonus, APageOpensItsStoredSearch) {
  // State 2 with a request id opens that stored search at the start, so the options are set before
  // startSignedIn.
  setStartOptions("{'style': {'state': '2'}, 'extraData': {'requestId': '2001'}}");
  startSignedIn(HostKind::Web);
  EXPECT_TRUE(user.sees("Search result: from New York to London"));
  EXPECT_TRUE(user.sees("Fly from New York to London"));
  EXPECT_EQ(selectedMenuItem(), "Bonus");
  EXPECT_FALSE(isBusy() || hasBusyPointer());
  user.screenshotWithLogos("offers-stored-search");
  user.click("Back");
  // The list was not shown before the stored search, so going back has to load it first.
  EXPECT_TRUE(user.sees("Aurelian Laurels"));

  // Starts again with an id that the backend does not know; the page falls back on the plain Bonus
  // list.
  setStartOptions("{'style': {'state': '2'}, 'extraData': {'requestId': '9'}}");
  startSignedIn(HostKind::Web);
  EXPECT_EQ(screen(), MainView::STATE_LPROGRAM_BEST) << "one that is no longer stored";
  EXPECT_FALSE(isBusy());
}

}  // namespace
}  // namespace qv::test
