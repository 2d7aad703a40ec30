/*
 * Checks the screens that list a loyalty program's partner offers, from the server's answers
 * through the category items to the radio that adds a bonus to the summary. Pages live in a view
 * stack; the fixture's show() switches between them, and passing null first makes a page go
 * through being hidden and shown again. Selections are kept in the shared model under the chosen
 * program, so tests set selectedLPId before they look at a radio.
 */
#include "client/Assets.h"
#include "client/messages/MessageStore.h"
#include "client/view/lprogram/PartnerOffersBestView.h"
#include "client/view/lprogram/PartnerOffersView.h"
#include "client/view/lprogram/ProgramChooser.h"
#include "client/view/offerinfo/OfferRenderer.h"
#include "support/Printers.h"
#include "support/ServiceTest.h"
#include "ui/ViewStack.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char PROGRAM_OFFERS[] = "WidgetService.getPartnerOffers";

class PartnerOffersScreens : public ServiceTest {
protected:
  // Fills the static texts before a test builds its view, since tests find things by their
  // wording.
  PartnerOffersScreens() { MessageStore::fillMessages(findAsset("messages.xml")); }

  void show(ui::Component* page) {
    stack.setSelectedChild(page);
    user.settle();
  }

  std::vector<std::string> categories() {
    std::vector<std::string> labels;
    for (const auto* item : user.all<OfferItem>()) labels.push_back(item->itemLabel);
    return labels;
  }

  ui::ViewStack& stack = root().add<ui::ViewStack>({.width = 305, .height = 469});
};

TEST_F(PartnerOffersScreens, ThePlainScreenShowsAnAccountsOffersAndThoseOfAChosenProgram) {
  const Value account = json("{'program': {'prID': '201', 'prName': 'My keys'}, 'userValues': {'userTotal': 900}}");
  auto& view = stack.addPage<PartnerOffersView>();
  view.setDataProvider(account);
  show(&view);
  EXPECT_THAT(categories(), ElementsAre("Hotels", "Credit Cards"));
  EXPECT_TRUE(user.all<OfferRenderer>().empty()) << "none is open";

  user.click("Hotels");
  // The chooser already shows the account's program by its listed name; clicking it opens the
  // list.
  user.click("Halcyra Keys");
  user.screenshot("offers-plain");
  user.scrollTo("Aurelian Laurels", *user.find<ComboBox>().dropdown());
  user.click("Aurelian Laurels");
  EXPECT_THAT(categories(), ElementsAre("Airlines", "Hotels", "Car Rentals", "Credit Cards"));
  // The heading still bears the account's own name after another program was chosen.
  EXPECT_TRUE(user.sees("My keys"));

  auto& chooser = user.find<ProgramChooser>();
  // An unknown id selects the first entry.
  chooser.selectProgram(999);
  EXPECT_EQ(chooser.selectedIndex(), 0);

  // Hiding drops both account and choice. Showing the page again asks for the list of programs a
  // second time, but requests no offers, so just 201 and 101 were asked for.
  show(nullptr);
  show(&view);
  EXPECT_TRUE(user.sees("Select Loyalty Program"));
  EXPECT_FALSE(user.sees("My keys"));
  EXPECT_THAT(categories(), IsEmpty());
  EXPECT_THAT(backend.callsOf(PROGRAM_OFFERS), ElementsAre(List{201}, List{101}));
  EXPECT_EQ(backend.callsOf("WidgetService.getLProgramsList").size(), 2U);
}

TEST_F(PartnerOffersScreens, OfTwoOverlappingRequestsTheLatestIsShownWhicheverIsAnsweredFirst) {
  auto& view = stack.addPage<PartnerOffersBestView>();
  show(&view);
  // Holds back the answers so that both requests are open together and can be released in either
  // order.
  backend.hold(PROGRAM_OFFERS);
  for (const bool latestFirst : {false, true}) {
    SCOPED_TRACE(latestFirst);
    view.setDataProvider(json("{'prID': 101}"));
    view.setDataProvider(json("{'prID': 201}"));
    const auto requests = host.http.pending();
    ASSERT_EQ(requests.size(), 2U);

    requests[latestFirst ? 1 : 0]->release();
    user.settle();
    // The wait sign must outlast the outdated answer and go with the latest one, whichever comes
    // first.
    EXPECT_EQ(model.preloaderVisible.get(), !latestFirst);
    requests[latestFirst ? 0 : 1]->release();
    // Program 201 has two categories and 101 has four, so an outdated answer that won would show
    // here.
    EXPECT_THAT(categories(), ElementsAre("Hotel:", "Credit Card:"));
    EXPECT_FALSE(model.preloaderVisible);
  }
}

TEST_F(PartnerOffersScreens, OnlyTheCalculatorsOwnListsOfferAndShowASelection) {
  const auto offers = PartnerOffers::make("Laurels", "", "");
  for (const auto type : OFFER_CATEGORIES) {
    const auto bonus = BonusOffer::make({.award = "elite", .amount = "1234567.5", .id = 5, .partnerId = 8});
    // Each category gets the very same bonus, so a difference between the lists can come only from
    // the category or the result type.
    offers.setCategory(type, CategoryOffers::make({bonus}, "up to", "mi"));
  }
  auto& view = stack.addPage<PartnerOffersBestView>();
  const auto radioIn = [&](std::string_view type) {
    // The page is hidden while its type and offers are exchanged, so that each call looks at a
    // freshly shown list.
    show(nullptr);
    view.setExpandType(std::string(type));
    view.showBonuses(offers, true);
    show(&view);
    const auto radios = user.all<CRadioButton>();
    return radios.empty() ? nullptr : radios.front();
  };

  model.resultData = ResultData{json("{'resultType': 'hotel'}")};
  // A hotel result offers radios for cars and cards; a flight result, further down, does so for
  // hotels too.
  EXPECT_FALSE(radioIn("Airline"));
  EXPECT_FALSE(radioIn("Hotel"));
  EXPECT_TRUE(radioIn("Car Rental"));
  EXPECT_TRUE(radioIn("Credit Card"));

  model.resultData = ResultData{json("{'resultType': 'flight'}")};
  model.selectedLPId.set("_101");
  ASSERT_TRUE(radioIn("Hotel"));
  user.click("add to my miles summary");
  // The amount came as text and is added up as a number.
  EXPECT_EQ(model.getBonus("_101", "elite"), 1234567.5);
  EXPECT_TRUE(deeplyEqual(Value::list(model.getBonusesForLP("_101")), json("[{'bonusId': '5', 'partnerId': 8}]")));
  // The car list holds the same bonus and partner ids, so a selection must be tied to its category
  // as well.
  EXPECT_FALSE(radioIn("Car Rental")->selected());
  EXPECT_TRUE(radioIn("Hotel")->selected());
  model.selectedLPId.set("_102");
  EXPECT_FALSE(radioIn("Hotel")->selected()) << "it is another program's";

  view.setExpandType("Hotel");
  // Offers loaded for a program id are for reading, and so carry no radio.
  view.setDataProvider(json("{'prID': 101}"));
  EXPECT_TRUE(user.sees("Limited Time Bonus Hotel Offers"));
  EXPECT_THAT(user.all<CRadioButton>(), IsEmpty());
}

TEST_F(PartnerOffersScreens, AReusedSearchRowKeepsItsActionWordForATypeOutsideTheCategories) {
  auto& row = root().add<OfferSearchRenderer>();
  // The order of the cases matters: "Cruise" and the empty type keep the word left by the case
  // before them.
  const std::pair<const char*, const char*> cases[] = {
      {"Car Rental", "RENT"}, {"Cruise", "RENT"}, {"Credit Card", "CREDIT"}, {"", "CREDIT"}, {"Airline", "FLY"}};
  for (const auto& [type, word] : cases) {
    row.setData({.data = BonusOffer::make({}), .offerType = type});
    user.settle();
    EXPECT_TRUE(user.sees(word)) << type;
  }
}

TEST_F(PartnerOffersScreens, ARowThatPassesToAnotherCategoryKeepsItsNewSelection) {
  auto& view = stack.addPage<PartnerOffersBestView>();
  const auto showOffers = [&](const char* program, std::initializer_list<const char*> types) {
    const auto offers = PartnerOffers::make(program, "", "");
    for (const char* type : types) offers.setCategory(type, CategoryOffers::make({BonusOffer::make({})}, "", ""));
    model.selectedLPId.set(program);
    show(nullptr);
    view.showBonuses(offers, true);
    show(&view);
  };
  // The return type must be spelled out as a reference, as a lambda would otherwise return the
  // radio by value.
  const auto radioIn = [&](const char* label) -> CRadioButton& {
    user.click(label);
    user.wait(1000);  // The open one closes first.
    return user.find<CRadioButton>();
  };

  showOffers("_101", {"Airline", "Hotel"});
  user.click(radioIn("Hotel:"));
  // The categories move up by one, so the row that held the selected hotel now holds cars.
  // Choosing there and then in another row must not bring back or clear a selection by the row's
  // former category.
  showOffers("_102", {"Hotel", "Car Rental"});
  user.click(radioIn("Car Rental:"));
  user.click(radioIn("Hotel:"));
  EXPECT_TRUE(radioIn("Car Rental:").selected());
}

}  // namespace
}  // namespace qv::test
