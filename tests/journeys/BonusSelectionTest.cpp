// Bonuses that are selected among a calculator result's offers, and what they do to its figures.

#include <set>

#include "CalculatorTest.h"
#include "client/view/calculator/ProgramAwardRenderer.h"
#include "client/view/offerinfo/OffersListOpt.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every test starts on the result for a trip from JFK to LHR. The helpers find offers by their
// descriptions and read the effect from the graphs.
class BonusSelection : public CalculatorTest {
protected:
  /// What the trip adds in the redeemable graph, and in the first elite one.
  using Figures = std::pair<double, double>;

  BonusSelection() {
    openCalculator();
    findTrip({"JFK", "LHR"});
  }

  // Asks the graphs on the screen and not the model, so a graph that was not refreshed is noticed
  // too.
  Figures figures() {
    const auto& result = user.find<ProgramAwardRenderer>();
    return {result.genGraph().extraValue(), result.triGraph().blocks[0]->graph.extraValue()};
  }

  // Leaves the panel closed again, with the graphs of the chosen program on the screen.
  void showProgram(const char* name) {
    user.click("selectProgram");
    user.click(name);
    user.click("x");
  }

  void openCategory(const char* label) {
    user.click(label);
    user.wait(1000);  // The open one closes first.
  }

  /// Clicks the radio button of the offer with that description.
  void toggle(const char* offer) {
    // Rows are reused while the list scrolls, so an offer out of sight may have no renderer to
    // find.
    user.scrollTo(offer);
    const auto& row = user.find<OfferRenderer>(offer);
    // The radio buttons are told apart by the row that contains them. If the offer's row has none,
    // FAIL ends this helper but not the test.
    for (auto* radio : user.all<CRadioButton>()) {
      if (row.contains(radio)) return user.click(*radio);
    }
    FAIL() << offer << " cannot be selected";
  }

  /// Wheels through the open list from top to bottom, and names the offers that were seen selected.
  std::set<std::string> selectedAmong(std::initializer_list<const char*> offers) {
    std::set<std::string> selected;
    // Goes back to the top, wherever the last call or click left the list.
    user.wheel(Point{150, 300}, -5000);
    for (const char* offer : offers) {
      user.scrollTo(offer);
      // The row has to be looked up after each scroll, because the renderer that showed one offer
      // may show another by now.
      const auto& row = user.find<OfferRenderer>(offer);
      for (const auto* radio : user.all<CRadioButton>()) {
        if (row.contains(radio) && radio->selected()) selected.insert(offer);
      }
    }
    return selected;
  }
};

TEST_F(BonusSelection, SelectedBonusesCountInTheirOwnProgramsGraphs) {
  showProgram("Borealine Glow");
  // Taken before anything is selected, to prove later that bonuses of the other program do not
  // count here.
  const Figures other = figures();
  showProgram("Aurelian Laurels");
  const auto [redeemable, elite] = figures();

  user.click("showPartnersBtn");
  EXPECT_TRUE(user.sees("Aurelian Laurels"));
  EXPECT_TRUE(user.sees("Fly from New York to London")) << "the strip's category is open";
  EXPECT_THAT(user.all<CRadioButton>(), IsEmpty()) << "the airline's bonus is in the figures already";
  openCategory("Hotel:");
  toggle("Stay two nights in a row");
  user.screenshotWithLogos("offers-selected");
  openCategory("Car Rental:");
  toggle("Rent an electric car");
  user.click("Back");
  EXPECT_EQ(screen(), MainView::STATE_CALCULATOR);
  // The hotel bonus brings 3000 redeemable miles and the car rental bonus 1000 elite ones; each
  // kind keeps its own selection.
  EXPECT_EQ(figures(), Figures(redeemable + 3000, elite + 1000));
  user.screenshot("offers-counted");

  showProgram("Borealine Glow");
  EXPECT_EQ(figures(), other);
  showProgram("Aurelian Laurels");

  // The kind that was not selected last drops as well.
  user.click("showPartnersBtn");
  openCategory("Hotel:");
  // A second click on a selected offer takes it back, so the 3000 go and the 1000 of the car
  // rental stay.
  toggle("Stay two nights in a row");
  user.click("programHeader");
  EXPECT_EQ(figures(), Figures(redeemable, elite + 1000));
  EXPECT_EQ(selectedMenuItem(), "Calculator");
  // The offers on this way come with the calculator's result, without a request of their own.
  EXPECT_THAT(backend.callsOf("WidgetService.getPartnerOffers"), IsEmpty());
}

TEST_F(BonusSelection, ASelectionSurvivesScrollingAndGivesWayToTheNext) {
  // In the order of the list, since selectedAmong goes through them from the top.
  const auto offers = {"Stay three nights in London",
                       "Stay two nights in a row",
                       "Spend a weekend at a country inn",
                       "Book a spa day with your room",
                       "Book a weekend in advance",
                       "Bring the family, stay four nights",
                       "Book a club room",
                       "Add dinner to your stay",
                       "Stay on a Sunday night"};
  const double redeemable = figures().first;
  user.click("showPartnersBtn");
  openCategory("Hotel:");

  toggle("Stay three nights in London");
  EXPECT_THAT(selectedAmong(offers), ElementsAre("Stay three nights in London"));
  EXPECT_LT(user.all<OfferRenderer>().size(), offers.size()) << "rows are reused, or this shows nothing";
  // By now the rows have stood for other offers. The second round shows that they neither lose the
  // mark nor carry it along.
  EXPECT_THAT(selectedAmong(offers), ElementsAre("Stay three nights in London"));

  toggle("Add dinner to your stay");
  EXPECT_THAT(selectedAmong(offers), ElementsAre("Add dinner to your stay"));
  user.click("Back");
  // Within one category the new choice replaces the old one, so only its own 750 are added.
  EXPECT_EQ(figures().first, redeemable + 750);
}

TEST_F(BonusSelection, DraggingScrollsTheOffersAndPressesNothing) {
  user.click("showPartnersBtn");
  openCategory("Hotel:");
  auto& list = user.find<OffersListOpt>();
  // Places where a press without a drag could do something: the description, the text at the radio
  // button, and the button that registers.
  for (const char* grip : {"Stay two nights in a row", "add to my miles summary", "Get this bonus!!!"}) {
    SCOPED_TRACE(grip);
    // Each drag needs room to scroll, and a position of 0 makes the check below mean that this
    // drag moved the list.
    list.setVerticalScrollPosition(0);
    user.drag(grip, {0, -12}, 2);
    EXPECT_GT(list.verticalScrollPosition(), 0);
  }
  EXPECT_THAT(model().bonusesByType, IsEmpty());
  EXPECT_THAT(backend.service.registeredBonuses(), IsEmpty());
}

}  // namespace
}  // namespace qv::test
